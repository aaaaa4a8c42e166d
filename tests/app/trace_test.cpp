#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "app/json_trace.h"
#include "tests/app/json_check.h"
#include "common/globals.h"
#include "platform/headless/headless.h"

namespace dk::app {
namespace {

TEST(JsonTrace, WritesOneObjectALine) {
  std::ostringstream out;
  JsonTrace t(out);
  t.play(12, "kavakk_mi", 7, 1, false, true);
  t.play(12, "rit_a1", 8, 10, true, false);
  t.stop(12, "kavakk_do");
  t.stop_all(12);
  t.pitch(13, 7, 0.97);
  t.asset_pitch(13, "kem_do", 1);
  t.room(20, "room0");
  t.open_url(30, "https://example.org/a?b=1&c=\"2\"");
  t.save(40, "Settings.ini", "Score", "Score2", 5, true);
  t.save(40, "Settingsx.ini", "Score", "Score2", 1, false);
  t.ad(41, "banner_add");
  t.end(50, "SIGTERM");
  EXPECT_EQ(out.str(),
            "{\"frame\":12,\"event\":\"play\",\"sound\":\"kavakk_mi\",\"handle\":7,\"priority\":1,\"loop\":false}\n"
            "{\"frame\":12,\"event\":\"play\",\"sound\":\"rit_a1\",\"handle\":8,\"priority\":10,\"loop\":true}\n"
            "{\"frame\":12,\"event\":\"stop\",\"sound\":\"kavakk_do\"}\n"
            "{\"frame\":12,\"event\":\"stop_all\"}\n"
            "{\"frame\":13,\"event\":\"pitch\",\"handle\":7,\"pitch\":0.97}\n"
            "{\"frame\":13,\"event\":\"asset_pitch\",\"sound\":\"kem_do\",\"pitch\":1}\n"
            "{\"frame\":20,\"event\":\"room\",\"room\":\"room0\"}\n"
            "{\"frame\":30,\"event\":\"open_url\",\"url\":\"https://example.org/a?b=1&c=\\\"2\\\"\"}\n"
            "{\"frame\":40,\"event\":\"save\",\"file\":\"Settings.ini\",\"section\":\"Score\",\"key\":\"Score2\","
            "\"value\":5,\"ok\":true}\n"
            "{\"frame\":40,\"event\":\"save\",\"file\":\"Settingsx.ini\",\"section\":\"Score\",\"key\":\"Score2\","
            "\"value\":1,\"ok\":false}\n"
            "{\"frame\":41,\"event\":\"ad\",\"what\":\"banner_add\"}\n"
            "{\"frame\":50,\"event\":\"end\",\"reason\":\"SIGTERM\"}\n");
}

TEST(JsonTrace, StringsAndNumbersAreValidJson) {
  EXPECT_EQ(json_string("a\\b\n\t\x01\xc3\xbc"), "\"a\\\\b\\n\\t\\u0001\xc3\xbc\"");
  struct Case {
    double v;
    const char* text;
  };
  // JSON has no NaN or infinity, so both become null; negative zero loses its sign.
  for (const Case c : {Case{1.03, "1.03"}, Case{0.6, "0.6"}, Case{-3, "-3"}, Case{-0.0, "0"}, Case{1e21, "1e+21"},
                       Case{std::numeric_limits<double>::quiet_NaN(), "null"},
                       Case{std::numeric_limits<double>::infinity(), "null"}})
    EXPECT_EQ(json_number(c.v), c.text) << c.v;
}

TEST(JsonTrace, EveryLineIsJsonWhateverTheTextsHold) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "\xff\xfe",            // bytes that are not UTF-8
      "\xc3",                 // a sequence cut short
      "\xed\xa0\x80",         // a surrogate
      "\xc0\xaf",             // an overlong slash
      "a\0b"s,                // a zero byte
      "\x1b[31m\x7f\x01\"\\/",
      "\xe2\x80\xae\xc2\x85 ğ",  // a direction override, NEL and a letter, all valid
  };
  for (const std::string& t : texts) {
    std::ostringstream out;
    JsonTrace trace(out);
    trace.play(1, t, 2, 1, false, true);
    trace.stop(1, t);
    trace.asset_pitch(1, t, 0.5);
    trace.room(1, t);
    trace.open_url(1, t);
    trace.save(1, t, t, t, 1, false);
    trace.ad(1, t);
    const std::string text = out.str();
    std::size_t lines = 0;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1, ++lines)
      EXPECT_TRUE(test::is_json(std::string_view(text).substr(at, end - at))) << text.substr(at, end - at);
    EXPECT_EQ(lines, 7u);
  }
}

TEST(JsonTrace, DumpsTheScreenGlobalsAndEveryInstance) {
  HeadlessPlatform hp;
  World& w = hp.world();
  w.sprites().add("duss", {40, 20, 3, 20, 10});
  w.define("s1").sprite = "duss";
  // With no sprite, this type is dumped with an empty sprite name and a width and height of 0.
  w.define("bare");
  w.add_room({"room0", {{"s1", 100, 50}, {"bare", 3, 4}}, nullptr});
  w.start("room0");
  globals(w).nota = 12;
  Instance* s1 = w.first("s1");
  s1->image_index = 2;
  s1->alpha = 0.4;
  s1->depth = -5;
  // The dumped width is scaled: 40 times 2 gives 80, while the height stays 20.
  s1->xscale = 2;
  // A deactivated instance stays in the dump, marked active false.
  w.deactivate(*w.first("bare"));

  std::ostringstream out;
  JsonTrace t(out);
  t.dump(w, 9);
  EXPECT_EQ(out.str(),
            "{\"frame\":9,\"event\":\"dump\",\"room\":\"room0\",\"globals\":{\"nota\":12,\"yanki\":0,\"ses\":0,"
            "\"renk\":0,\"yok\":0,\"drv\":0,\"abank\":0,\"varvar\":-1,\"atak\":0,\"reklam\":1,\"dil\":0},"
            "\"instances\":["
            "{\"id\":1,\"type\":\"s1\",\"x\":100,\"y\":50,\"w\":80,\"h\":20,\"sprite\":\"duss\",\"frame\":2,"
            "\"alpha\":0.4,\"depth\":-5,\"active\":true},"
            "{\"id\":2,\"type\":\"bare\",\"x\":3,\"y\":4,\"w\":0,\"h\":0,\"sprite\":\"\",\"frame\":0,\"alpha\":1,"
            "\"depth\":0,\"active\":false}]}\n");
}

}  // namespace
}  // namespace dk::app
