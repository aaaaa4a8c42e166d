// Headless runs in process, on a small game of our own and small generated assets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/run.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/world.h"
#include "tests/app/test_assets.h"

namespace dk::app {
namespace {

namespace fs = std::filesystem;
using test::lines_of;
using test::read_file;
using test::TempDir;
using test::write_file;

// A pad that plays on a press, a key board of actions, and a second screen.
void install(World& w) {
  w.sprites().add("pad", {100, 100, 1, 0, 0});
  ObjectType& pad = w.define("pad");
  pad.sprite = "pad";
  // Keeps the sound's handle in the instance variable h, where step finds it again.
  pad.press = [](World& w, Instance& i) { i.var("h") = static_cast<double>(w.sound().play("beep", 1, false)); };
  // Shows in its alpha whether its sound still plays.
  pad.step = [](World& w, Instance& i) {
    // Turns the end of a sound into something a dump or a screenshot can show.
    i.alpha = w.sound().playing(static_cast<SoundHandle>(i.get("h"))) ? 1 : 0.5;
  };
  pad.release = [](World& w, Instance&) { w.services().open_url("https://example.org/dokun"); };
  // The scripts give keys by number: 96 is this one, and kA is 65, so kA + 18 below is 83.
  pad.key_down[key::kNumpad0] = [](World& w, Instance& i) {
    const SoundHandle h = w.sound().play("beep", 10, true);
    w.sound().set_pitch(h, 1.03);
    w.sound().set_pitch(h, 1.03);  // no change: no second line
    i.var("loop") = static_cast<double>(h);
  };
  pad.key_down[key::kA] = [](World& w, Instance&) {
    w.sound().set_asset_pitch("beep", 0.9);
    w.sound().set_asset_pitch("beep", 0.9);
  };
  pad.key_down[key::kA + 18] = [](World& w, Instance&) { w.settings().write_number("Settings.ini", "Score", "Score2", 5); };
  pad.key_down[key::kA + 19] = [](World& w, Instance&) { w.sound().stop("beep"); };
  pad.key_down[key::kA + 1] = [](World& w, Instance&) {
    w.services().ads_start("unit");
    // The 320 x 50 banner then covers x 240..559 and y 430..479, the middle of the screen's bottom
    // edge.
    w.services().banner_add("unit", 1, 240, 430);
  };
  pad.key_down[key::kA + 17] = [](World& w, Instance&) { w.goto_room("second"); };
  pad.key_down[key::kA + 4] = [](World& w, Instance&) { w.end_app(); };
  // Has no sprite and no handlers. It stands only in the first room, so going to the second leaves
  // touch_object no marker to find.
  w.define("marker");
  w.add_room({"first", {{"pad", 100, 100}, {"marker", 500, 300}}, nullptr});
  // This pad has id 3 in the dump, as the first room's pad and marker took two ids before it.
  w.add_room({"second", {{"pad", 300, 200}}, nullptr});
}

const Program kTestGame{install, "first"};

// Each test runs the program in process: run() writes the script to a file, parses command-line
// arguments into options and calls app::run with kTestGame. The tests then check exit status,
// trace and stderr.
class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    test::write_assets(tmp_ / "assets", {{"beep", 440, 0.1}},
                       {{"pad", 100, 100, 1, 0, 0, 0x3080ff}, {"reklam_banner", 320, 50, 1, 0, 0, 0xffff00}});
  }

  // Runs with the script and gives the exit status; the trace and stderr are kept.
  int run(const std::string& script, std::vector<std::string> extra = {}) {
    write_file(tmp_ / "in.txt", script);
    std::vector<std::string> args = {"--headless", "--assets", (tmp_ / "assets").string(), "--input",
                                     (tmp_ / "in.txt").string(), "--trace", (tmp_ / "trace.jsonl").string(),
                                     "--data-dir", (tmp_ / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    auto o = parse_options(args, error);
    EXPECT_TRUE(o) << error;
    // ASSERT cannot be used in a function that returns a value. No test expects -1, so the
    // caller's check fails as well.
    if (!o) return -1;
    ::testing::internal::CaptureStderr();
    const int status = app::run(*o, kTestGame);
    err_ = ::testing::internal::GetCapturedStderr();
    trace_ = lines_of(read_file(tmp_ / "trace.jsonl"));
    return status;
  }

  TempDir tmp_;
  std::string err_;
  std::vector<std::string> trace_;
};

TEST_F(HeadlessRun, TracesWhatTheScriptDoesFrameByFrame) {
  ASSERT_EQ(run("0 touch_down 0 150 150\n"
                "1 touch_up 0\n"
                "2 key_down 96\n"
                "3 key_up 96\n"
                "3 key_down 65\n"
                "4 key_down 83\n"
                "5 key_down 84\n"
                "6 key_down 82\n"
                "6 dump\n"
                "7 key_down 69\n",
                {"--frames", "20"}),
            0)
      << err_;
  const std::vector<std::string> expected = {
      R"({"frame":0,"event":"room","room":"first"})",
      R"({"frame":0,"event":"play","sound":"beep","handle":1,"priority":1,"loop":false})",
      R"({"frame":1,"event":"open_url","url":"https://example.org/dokun"})",
      R"({"frame":2,"event":"play","sound":"beep","handle":2,"priority":10,"loop":true})",
      R"({"frame":2,"event":"pitch","handle":2,"pitch":1.03})",
      R"({"frame":3,"event":"asset_pitch","sound":"beep","pitch":0.9})",
      R"({"frame":4,"event":"save","file":"Settings.ini","section":"Score","key":"Score2","value":5,"ok":true})",
      R"({"frame":5,"event":"stop","sound":"beep"})",
      R"({"frame":6,"event":"room","room":"second"})",
      R"({"frame":6,"event":"dump","room":"second","globals":{"nota":0,"yanki":0,"ses":0,"renk":0,"yok":0,"drv":0,)"
      R"("abank":0,"varvar":-1,"atak":0,"reklam":1,"dil":0},"instances":[{"id":3,"type":"pad","x":300,"y":200,)"
      R"("w":100,"h":100,"sprite":"pad","frame":0,"alpha":1,"depth":0,"active":true}]})",
      R"({"frame":7,"event":"end","reason":"exit"})",
  };
  EXPECT_EQ(trace_, expected);
  EXPECT_NE(read_file(tmp_ / "data" / "Settings.ini").find("Score2"), std::string::npos);
}

TEST_F(HeadlessRun, TouchObjectTouchesTheCentreOfTheFirstActiveInstance) {
  // The pad at 100, 100 is 100 x 100, so the touch lands at 150, 150. Pointer 3 goes down and up,
  // giving a press and then a release.
  ASSERT_EQ(run("2 touch_object 3 pad\n4 touch_up 3\n", {"--frames", "6"}), 0) << err_;
  ASSERT_EQ(trace_.size(), 3u);
  EXPECT_EQ(trace_[1], R"({"frame":2,"event":"play","sound":"beep","handle":1,"priority":1,"loop":false})");
  EXPECT_EQ(trace_[2], R"({"frame":4,"event":"open_url","url":"https://example.org/dokun"})");

  // Key 82 moves to the second room in frame 0, so no marker is left by frame 2. The script
  // parses; the error arises only when its second line is played.
  EXPECT_EQ(run("0 key_down 82\n2 touch_object 0 marker\n", {"--frames", "5"}), 2);
  EXPECT_NE(err_.find("input line 2"), std::string::npos) << err_;
  EXPECT_NE(err_.find("no active instance of 'marker'"), std::string::npos) << err_;
  EXPECT_EQ(run("1 touch_object 0 nobody\n", {"--frames", "5"}), 2);
  EXPECT_NE(err_.find("input line 1"), std::string::npos) << err_;
}

TEST_F(HeadlessRun, ABadInputLineIsNamedAndNothingRuns) {
  // The first line is good and would start a sound in frame 0; the empty trace shows that the
  // script is checked before the first frame.
  EXPECT_EQ(run("0 key_down 96\n1 key_down ninety\n", {"--frames", "5"}), 2);
  EXPECT_NE(err_.find("input line 2"), std::string::npos) << err_;
  EXPECT_TRUE(trace_.empty());
}

TEST_F(HeadlessRun, MissingAssetsAreNamed) {
  struct Case {
    std::string remove;
    std::string named;
  };
  for (const Case& c : {Case{"sprites/pad.png", "pad.png"}, Case{"sounds/beep.ogg", "beep.ogg"},
                        Case{"sprites.txt", "sprites.txt"}, Case{"sounds.txt", "sounds.txt"}}) {
    // Writes the full set again, so that each case lacks just its own file.
    SetUp();
    fs::remove(tmp_ / "assets" / c.remove);
    EXPECT_EQ(run("", {"--frames", "1"}), 2) << c.remove;
    EXPECT_NE(err_.find(c.named), std::string::npos) << err_;
  }
  fs::remove_all(tmp_ / "assets");
  EXPECT_EQ(run("", {"--frames", "1"}), 2);
  EXPECT_NE(err_.find((tmp_ / "assets" / "sounds.txt").string()), std::string::npos) << err_;
}

TEST_F(HeadlessRun, APictureSmallerThanItsIndexLineIsNamed) {
  write_file(tmp_ / "assets" / "sprites.txt", "pad 100 100 3 0 0\n");
  EXPECT_EQ(run("", {"--frames", "1", "--screenshot", (tmp_ / "shot.png").string()}), 2);
  EXPECT_NE(err_.find("pad.png' is 100 x 100, too small for 3 frames"), std::string::npos) << err_;
}

TEST_F(HeadlessRun, AnUnwritableDataFolderWarnsOnceAndTheRunGoesOn) {
  // A plain file at the data folder's path keeps the folder from being created, so the saves in
  // frames 1 and 3 both fail.
  write_file(tmp_ / "data", "a file where the folder should be");
  ASSERT_EQ(run("1 key_down 83\n2 key_up 83\n3 key_down 83\n", {"--frames", "5"}), 0) << err_;
  std::size_t warnings = 0;
  for (const auto& l : lines_of(err_)) warnings += l.find("cannot save") != std::string::npos;
  EXPECT_EQ(warnings, 1u) << err_;
  // Saves are traced even when nothing reaches the disk.
  EXPECT_EQ(trace_.size(), 3u);  // the screen and both saves
}

TEST_F(HeadlessRun, SoundsEndOnTheLoopbackClockAsOnTheRecordingOne) {
  // A 0.1 s sound started in frame 0 plays for six frames.
  for (const bool loopback : {false, true}) {
    std::vector<std::string> extra = {"--frames", "12"};
    if (loopback) extra.insert(extra.end(), {"--audio", "loopback"});
    ASSERT_EQ(run("0 touch_down 0 150 150\n4 dump\n10 dump\n", extra), 0) << err_;
    ASSERT_EQ(trace_.size(), 4u);
    EXPECT_NE(trace_[2].find(R"("alpha":1,)"), std::string::npos) << loopback << trace_[2];
    EXPECT_NE(trace_[3].find(R"("alpha":0.5,)"), std::string::npos) << loopback << trace_[3];
  }
}

TEST_F(HeadlessRun, TheClockTakesEachLengthFromTheIndexAndOpensNoSoundFile) {
  // The index says half a second; the file is cut short and no sound library could read it.
  write_file(tmp_ / "assets" / "sounds.txt", "beep 0.5\n");
  const std::string ogg = read_file(tmp_ / "assets" / "sounds" / "beep.ogg");
  write_file(tmp_ / "assets" / "sounds" / "beep.ogg", ogg.substr(0, ogg.size() / 2));
  // Half a second is 30 frames. Going by the 0.1 s that SetUp generated, the sound would have
  // ended long before the dump in frame 28.
  ASSERT_EQ(run("0 touch_down 0 150 150\n28 dump\n31 dump\n", {"--frames", "33"}), 0) << err_;
  ASSERT_EQ(trace_.size(), 4u);
  EXPECT_NE(trace_[2].find(R"("alpha":1,)"), std::string::npos) << trace_[2];    // still playing after 29 frames
  EXPECT_NE(trace_[3].find(R"("alpha":0.5,)"), std::string::npos) << trace_[3];  // ended after 30
}

// The colours of a PNG, and its size.
std::set<Uint32> colours(const fs::path& png, int& w, int& h) {
  std::set<Uint32> out;
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  // On failure the set is empty and w and h keep the caller's values, 0 in the screenshot test.
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  w = s->w;
  h = s->h;
  // pitch is in bytes and may exceed w * 4, so pitch / 4 is the step from row to row in Uint32
  // units.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.insert(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
  SDL_FreeSurface(s);
  return out;
}

Uint32 pixel(const fs::path& png, int x, int y) {
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  const Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  SDL_FreeSurface(s);
  return p;
}

TEST_F(HeadlessRun, AScreenshotDrawsTheLastFrameWithTheBanner) {
  const fs::path png = tmp_ / "shot.png";
  // Key 66 adds the banner in frame 0 and the touch starts the beep in frame 1. The last frame is
  // 2, when the six-frame beep still plays; at alpha 0.5 the pad would come out darker.
  ASSERT_EQ(run("0 key_down 66\n1 touch_down 0 150 150\n", {"--frames", "3", "--screenshot", png.string()}), 0) << err_;
  int w = 0, h = 0;
  const auto seen = colours(png, w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 480);
  EXPECT_GT(seen.size(), 1u);
  EXPECT_EQ(pixel(png, 150, 150), 0xff3080ffu);  // the pad, at alpha 1 while its sound plays
  EXPECT_EQ(pixel(png, 250, 440), 0xffffff00u);  // the banner, where it was added
  EXPECT_EQ(pixel(png, 700, 50), 0xff000000u);   // nothing
}

}  // namespace
}  // namespace dk::app
