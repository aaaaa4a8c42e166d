/*
 * Checks the roff text that man_page builds and the escaping that roff_text does. The escaping is
 * tested against literal pairs first, because the page tests call roff_text themselves to build
 * what they search for and so could not notice a wrong escape. Those tests share a fixture that
 * builds the page from a fixed version, date and folder, and compare its sections with
 * option_table and key_table.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/manpage.h"
#include "app/options.h"

namespace dk::app {
namespace {

TEST(RoffText, EscapesWhatRoffWouldReadAsCommands) {
  struct Case {
    std::string text, roff;
  };
  // A leading dot or quote gets \& in front, which prints nothing but keeps roff from taking the
  // line as a request; a dot further in needs none.
  const Case cases[] = {
      {"--frames N", "\\-\\-frames N"},
      {"by -1 per cent", "by \\-1 per cent"},
      {".TH at the start", "\\&.TH at the start"},
      {"'quoted' at the start", "\\&'quoted' at the start"},
      {"a dot. inside", "a dot. inside"},
      {"C:\\dokun", "C:\\edokun"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(roff_text(c.text), c.roff) << c.text;
}

class ManPage : public ::testing::Test {
 protected:
  const std::string page_ = man_page({"9.8.7", "2030-01-02", "/usr/share/dokun"});
};

TEST_F(ManPage, NamesTheProgramInTheGamesSection) {
  EXPECT_NE(page_.find(".TH DOKUN 6 \"2030-01-02\" \"dokun 9.8.7\" \"Games\"\n"), std::string::npos);
  // The line whatis and apropos read.
  EXPECT_NE(page_.find(".SH NAME\ndokun \\- "), std::string::npos);
  EXPECT_NE(page_.find("\n\\fI/usr/share/dokun\\fR\n"), std::string::npos);
}

// Every option and key is a tagged paragraph of its section, with what --help says of it.
TEST_F(ManPage, HoldsEveryOptionAndKeyInItsSection) {
  const std::size_t options = page_.find(".SH OPTIONS\n"), keys = page_.find(".SH KEYS\n"),
                    files = page_.find(".SH FILES\n");
  // A heading that is not found gives npos, the largest value, so a page without OPTIONS or KEYS
  // stops here.
  ASSERT_LT(options, keys);
  ASSERT_LT(keys, files);
  for (const OptionInfo& opt : option_table()) {
    // For --frames with the value N the tag is \fB\-\-frames\fR \fIN\fR.
    std::string tag = "\\fB" + roff_text(opt.name) + "\\fR";
    if (opt.value) tag += " \\fI" + roff_text(opt.value) + "\\fR";
    if (opt.alias) tag += ", \\fB" + roff_text(opt.alias) + "\\fR";
    const std::size_t at = page_.find(".TP\n" + tag + "\n" + roff_text(opt.help) + "\n");
    EXPECT_TRUE(at > options && at < keys) << opt.name;
  }
  for (const KeyInfo& k : key_table()) {
    const std::size_t at = page_.find(".TP\n\\fB" + roff_text(k.keys) + "\\fR\n" + roff_text(k.does) + "\n");
    EXPECT_TRUE(at > keys && at < files) << k.keys;
  }
}

// Text never starts a line with a control character: every line that does is one of the page's
// own requests.
TEST_F(ManPage, NoTextLineIsReadAsARequest) {
  std::istringstream in(page_);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || (line[0] != '.' && line[0] != '\'')) continue;
    // A request without arguments has no space: find gives npos and substr keeps the whole line,
    // so .TP stays .TP.
    const std::string request = line.substr(0, line.find(' '));
    EXPECT_TRUE(request == ".TH" || request == ".SH" || request == ".TP" || request == ".PP" || request == ".br" ||
                request == ".\\\"")
        << line;
  }
}

}  // namespace
}  // namespace dk::app
