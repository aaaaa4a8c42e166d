#include <gtest/gtest.h>

#include <string>

#include "app/echo.h"

namespace dk::app {
namespace {

TEST(Echo, QuotesEscapesControlsAndCuts) {
  using namespace std::string_literals;
  struct Case {
    std::string text, shown;
  };
  const Case cases[] = {
      {"", "''"},
      {"key_down 96", "'key_down 96'"},
      {"Çalgılar ş", "'Çalgılar ş'"},                          // letters of other scripts stay
      {"\x1b[31mred\x1b[0m", "'\\x1b[31mred\\x1b[0m'"},     // escape sequences do not reach the terminal
      {"a\tb\r\n\x7f", "'a\\x09b\\x0d\\x0a\\x7f'"},
      {"\xc2\x9b" "2J", "'\\xc2\\x9b2J'"},                      // the 8-bit escape, C1 in UTF-8
      {"\x9b" "2J \xff\xfe", "'\\x9b2J \\xff\\xfe'"},         // bytes that are not UTF-8
      {"\xe2\x82", "'\\xe2\\x82'"},                            // a sequence cut short
      {"it's \\", "'it\\'s \\\\'"},
      {"a\0b"s, "'a\\x00b'"},
  };
  for (const Case& c : cases) EXPECT_EQ(echo_text(c.text), c.shown) << c.text;

  const std::string limit(kEchoLimit, 'x');
  EXPECT_EQ(echo_text(limit), "'" + limit + "'");
  EXPECT_EQ(echo_text(limit + "y"), "'" + limit + "'...");
  EXPECT_EQ(echo_text(std::string(8 << 20, 'z')).size(), kEchoLimit + 5);
  // A cut falls between characters, never inside one.
  std::string turkish;
  for (std::size_t i = 0; i < kEchoLimit + 3; ++i) turkish += "ğ";
  const std::string shown = echo_text(turkish);
  EXPECT_EQ(shown.size(), 2 * kEchoLimit + 5);
  EXPECT_EQ(shown.substr(shown.size() - 6), "ğ'...");
}

}  // namespace
}  // namespace dk::app
