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
  EXPECT_EQ(echo_text(std::string(8 << 20, 'z')).size(), kEchoMaxBytes);
}

TEST(Echo, TheCutCountsTheBytesShownEscapesIncluded) {
  // Each text well over the limit; what is shown between the quotes stays within kEchoLimit bytes
  // however much each character takes to show, and a cut falls between characters or escapes.
  auto times = [](const std::string& piece, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += piece;
    return s;
  };
  struct Case {
    std::string what, text, piece;  // `piece`: one character as shown
  };
  const Case cases[] = {
      {"U+0080, shown as two escapes", times("\xc2\x80", 130), "\\xc2\\x80"},
      {"bytes that are not UTF-8", times("\xff", 200), "\\xff"},
      {"escape sequences", times("\x1b", 200), "\\x1b"},
      {"quotes", times("'", 200), "\\'"},
      {"letters of two bytes", times("ğ", 200), "ğ"},
      {"letters of four bytes", times("\xf0\x9f\x8e\xb5", 200), "\xf0\x9f\x8e\xb5"},
  };
  for (const Case& c : cases) {
    const std::string shown = echo_text(c.text);
    EXPECT_LE(shown.size(), kEchoMaxBytes) << c.what;
    const std::size_t fit = kEchoLimit / c.piece.size();
    EXPECT_EQ(shown, "'" + times(c.piece, fit) + "'...") << c.what;
  }
}

}  // namespace
}  // namespace dk::app
