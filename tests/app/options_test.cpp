#include <gtest/gtest.h>

#include "app/options.h"

namespace dk::app {
namespace {

std::optional<Options> parse(std::vector<std::string> args, std::string& error) { return parse_options(args, error); }

TEST(Options, ReadsAHeadlessRun) {
  std::string error;
  auto o = parse({"--headless", "--frames", "600", "--input", "in.txt", "--trace", "t.jsonl", "--screenshot", "s.png",
                  "--data-dir", "data", "--assets", "a", "--seed", "7", "--online", "no", "--audio", "loopback"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 600);
  EXPECT_EQ(o->input, "in.txt");
  EXPECT_EQ(o->trace, "t.jsonl");
  EXPECT_EQ(o->screenshot, "s.png");
  EXPECT_EQ(o->data_dir, "data");
  EXPECT_EQ(o->assets, "a");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->online, Online::No);
  EXPECT_TRUE(o->loopback);
  EXPECT_EQ(o->audio_out, "");

  // Writing the mix to a file mixes through the loopback device.
  o = parse({"--headless", "--frames", "6", "--audio-out", "mix.wav"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->audio_out, "mix.wav");
  EXPECT_TRUE(o->loopback);
}

TEST(Options, ReadsAWindowedRun) {
  std::string error;
  auto o = parse({"--fullscreen", "--online", "auto"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->fullscreen);
  EXPECT_FALSE(o->headless);
  EXPECT_EQ(o->online, Online::Auto);
  EXPECT_FALSE(o->seed);
}

TEST(Options, VersionAndVerboseStandAlone) {
  std::string error;
  auto o = parse({"--version"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->version);
  o = parse({"--headless", "--frames", "1", "--verbose"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->verbose);
  EXPECT_FALSE(o->version);
}

TEST(Options, RefusesMistakesAndSaysWhich) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--headless"}, "--frames"},
      {{"--headless", "--frames", "-1"}, "--frames"},
      {{"--headless", "--frames", "ten"}, "'ten'"},
      {{"--headless", "--frames"}, "needs a value"},
      {{"--headless", "--frames", "5", "--online", "maybe"}, "'maybe'"},
      {{"--headless", "--frames", "5", "--audio", "speakers"}, "'speakers'"},
      {{"--headless", "--frames", "5", "--seed", "x"}, "--seed"},
      {{"--headless", "--frames", "5", "--fullscreen"}, "--fullscreen"},
      {{"--frames", "5"}, "--frames needs --headless"},
      {{"--input", "in.txt"}, "--input needs --headless"},
      {{"--screenshot", "s.png"}, "--screenshot needs --headless"},
      {{"--audio", "loopback"}, "--audio needs --headless"},
      {{"--audio-out", "mix.wav"}, "--audio-out needs --headless"},
      {{"--headless", "--frames", "5", "--audio-out", ""}, "--audio-out needs a name"},
      {{"--speed"}, "'--speed'"},
      // An empty name would stand for none given (the real settings folder, the default assets).
      {{"--data-dir", ""}, "--data-dir needs a name"},
      {{"--headless", "--frames", "5", "--input", ""}, "--input needs a name"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error)) << c.args.front();
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace dk::app
