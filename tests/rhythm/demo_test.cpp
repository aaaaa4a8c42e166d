// The rhythm demo script, run by the program's headless runner from the intro, with the keyboard
// screen holding the rhythm controls.
#include <gtest/gtest.h>

#include <regex>

#include "app/run.h"
#include "tests/app/test_assets.h"
#include "tests/rhythm/rhythm_game.h"

namespace dk::test {
namespace {

app::Program rhythm_program() {
  return {[](World& w) {
            register_game(w);
            w.add_room(rhythm_screen("room0", false));
          },
          "acilis"};
}

TEST(RhythmDemo, ALoopRisesToTheTempoOfTwoStepsAndTheStopSilencesIt) {
  TempDir tmp;
  // The program's own assets, the ones the build rendered: the game's objects use all of them.
  std::string error;
  auto o = app::parse_options({"--headless", "--frames", "70", "--input", DOKUN_RHYTHM_DEMO, "--trace",
                               (tmp / "trace.jsonl").string(), "--data-dir", (tmp / "data").string()},
                              error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(app::run(*o, rhythm_program()), 0);
  const std::vector<std::string> trace = lines_of(read_file(tmp / "trace.jsonl"));

  std::string handle;
  bool rose = false, stopped = false;
  const std::regex play(R"re(\{"frame":(\d+),"event":"play","sound":"yk2","handle":(\d+),"priority":10,"loop":true\})re");
  for (const std::string& line : trace) {
    std::smatch m;
    if (std::regex_match(line, m, play)) {
      EXPECT_TRUE(handle.empty()) << "a second start: " << line;
      handle = m[2];
    }
    if (!handle.empty() && line.find(R"("event":"pitch","handle":)" + handle + R"(,"pitch":1.2})") != std::string::npos)
      rose = true;
    if (rose && line.find(R"("event":"stop_all")") != std::string::npos) stopped = true;
  }
  EXPECT_FALSE(handle.empty()) << "yk2 never started";
  EXPECT_TRUE(rose) << "its pitch never reached 1.2";
  EXPECT_TRUE(stopped) << "no stop of all sound after it";
}

}  // namespace
}  // namespace dk::test
