/*
 * Feeds script text to parse_script from an in-memory stream and checks both outcomes: a good
 * script comes back as one list sorted by frame, and a script with a bad line yields no list and
 * an error that names the line. The parse helper wraps the stream, so a test supplies only the
 * text and the string that receives the error.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"

namespace dk::app {
namespace {

std::optional<std::vector<ScriptLine>> parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return parse_script(in, error);
}

TEST(Script, ReadsEveryKindOfLineInFrameOrder) {
  std::string error;
  auto s = parse(
      "# a tap and a key\n"
      "\n"
      "3 touch_up 2\n"
      "0 touch_down 2 10.5 -4\r\n"
      "1 touch_move 2 12 400\n"
      "3 key_down 161\n"
      "5 key_up 161\n"
      "0 touch_object 9 o_ses_kontrol\n"
      "3 dump\n",
      error);
  ASSERT_TRUE(s) << error;
  // Nine lines of text give seven entries, as the comment and the blank line produce none.
  ASSERT_EQ(s->size(), 7u);
  const auto& l = *s;
  // Sorted by frame; the file's order within a frame.
  EXPECT_EQ(l[0].frame, 0);
  EXPECT_EQ(l[0].event.kind, InputEvent::TouchDown);
  EXPECT_EQ(l[0].event.id, 2);
  EXPECT_EQ(l[0].event.x, 10.5);
  EXPECT_EQ(l[0].event.y, -4);
  // Counted from 1 with the comment and the blank line included: touch_down sorts first but stands
  // fourth in the text.
  EXPECT_EQ(l[0].line, 4);
  EXPECT_EQ(l[1].kind, ScriptLine::TouchObject);
  EXPECT_EQ(l[1].event.id, 9);
  EXPECT_EQ(l[1].type, "o_ses_kontrol");
  EXPECT_EQ(l[2].event.kind, InputEvent::TouchMove);
  EXPECT_EQ(l[3].event.kind, InputEvent::TouchUp);
  EXPECT_EQ(l[3].line, 3);
  EXPECT_EQ(l[4].event.kind, InputEvent::KeyDown);
  EXPECT_EQ(l[4].event.id, 161);
  EXPECT_EQ(l[5].kind, ScriptLine::Dump);
  EXPECT_EQ(l[6].event.kind, InputEvent::KeyUp);
  EXPECT_EQ(l[6].frame, 5);
}

TEST(Script, ABadLineNamesItsNumber) {
  const std::string bad[] = {
      "x key_down 96",          "-1 key_down 96",          "4",
      "4 key_down",             "4 key_down 256",          "4 key_down 9.5",
      "4 touch_down 10 1 1",    "4 touch_down 0 1",        "4 touch_down 0 1 y",
      "4 touch_down 0 1 nan",   "4 touch_up 0 0",          "4 touch_object 0",
      "4 dump now",             "4 tap 0 1 1",
  };
  for (const std::string& line : bad) {
    std::string error;
    EXPECT_FALSE(parse("0 key_down 96\n# fine so far\n" + line + "\n0 key_up 96\n", error)) << line;
    EXPECT_NE(error.find("input line 3"), std::string::npos) << line << ": " << error;
  }
}

}  // namespace
}  // namespace dk::app
