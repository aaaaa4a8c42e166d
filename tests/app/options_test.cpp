/*
 * Checks how parse_options reads an argument list, which mistakes it refuses and with what words,
 * and that the usage and help texts agree with the option and key tables. A refusal is an empty
 * optional with its reason in error, which is why accepted runs print error when they fail. Tests
 * that walk option_table pick up a new entry without a change here. The text tests search a
 * flattened copy made by one_line, but measure widths on the wrapped text split by lines_of.
 */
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
  // Loopback alone names no file, so the empty name here means that no mix is written.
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
  // The second member is only a part of the expected message: the option at fault, the rejected
  // value in quotes, or the rule that was broken.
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
    // Declared inside the loop so that a message left from an earlier case cannot satisfy this
    // one.
    std::string error;
    EXPECT_FALSE(parse(c.args, error)) << c.args.front();
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// Every option that belongs to one kind of run is refused in the other, whichever it is.
TEST(Options, AnOptionOfOneKindOfRunIsRefusedInTheOther) {
  for (const OptionInfo& opt : option_table()) {
    if ((opt.runs != Runs::Headless && opt.runs != Runs::Window) || opt.required) continue;
    const bool window = opt.runs == Runs::Window;
    std::vector<std::string> args;
    // A complete headless run, so that the window option added next is its only mistake. A window
    // run needs no arguments, so there the headless option stands alone.
    if (window) args = {"--headless", "--frames", "1"};
    args.push_back(opt.name);
    if (opt.takes != Takes::Nothing) {
      const std::string value = opt.value;
      // A value text of "a|b" gives "a"; one without a bar, such as "FILE", is passed whole,
      // because find returns npos.
      args.push_back(value.substr(0, value.find('|')));  // the first of its choices
    }
    std::string error;
    EXPECT_FALSE(parse(args, error)) << opt.name;
    // The whole message is compared, so the refusal must be about the kind of run and not about
    // the placeholder value.
    EXPECT_EQ(error, opt.name + std::string(window ? " needs a window, not --headless" : " needs --headless"));
  }
}

TEST(Options, TheShortFormOfHelp) {
  std::string error;
  auto o = parse({"-h"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->help);
}

// The lines of the text without their newlines. A final newline adds no empty line, but an empty
// line inside is kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t j = text.find('\n', i);
    out.push_back(text.substr(i, j - i));
    i = j == std::string::npos ? text.size() : j + 1;
  }
  return out;
}

// Runs of spaces and line breaks as one space, so that a wrapped text reads as one line.
std::string one_line(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n';
    // Spaces at the start are dropped, while one at the end stays: "\n a\n  b\n" becomes "a b ".
    // The searches below rely on that when they end in a space.
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

TEST(Usage, OneLineForEachKindOfRun) {
  const std::string u = one_line(usage());
  // rfind with position 0 can match only at the start, so this asks whether the text begins with
  // these words.
  EXPECT_EQ(u.rfind("usage: dokun [--fullscreen] [--trace FILE]", 0), 0u) << u;
  const std::size_t headless = u.find(" dokun --headless --frames N [--input FILE]");
  // Must stop the test here: with npos the substr calls below would throw.
  ASSERT_NE(headless, std::string::npos) << u;
  EXPECT_NE(u.find(" dokun --version | --help "), std::string::npos) << u;
  // The window line has no headless option, the headless line no window option.
  const std::string window_line = u.substr(0, headless), headless_line = u.substr(headless);
  EXPECT_EQ(window_line.find("--frames"), std::string::npos);
  EXPECT_EQ(window_line.find("--screenshot"), std::string::npos);
  EXPECT_EQ(headless_line.find("--fullscreen"), std::string::npos);
  EXPECT_NE(headless_line.find("[--assets DIR]"), std::string::npos);
  for (const std::string& line : lines_of(usage())) EXPECT_LE(line.size(), 100u) << line;
}

TEST(Help, ListsEveryOptionAndKeyWithWhatItDoes) {
  const std::string help = help_text();
  const std::string flat = one_line(help);
  // Compared with the unflattened help, so the usage text must open it with the same line breaks.
  EXPECT_EQ(help.rfind(usage(), 0), 0u);
  for (const OptionInfo& opt : option_table()) {
    std::string label = opt.name;
    if (opt.value) label += std::string(" ") + opt.value;
    if (opt.alias) label += std::string(", ") + opt.alias;
    // The spaces around the label keep a short name from matching inside a longer one, as --audio
    // would in --audio-out. The help words must follow directly, which holds across a wrapped line
    // only because the text is flattened.
    EXPECT_NE(flat.find(" " + label + " " + opt.help), std::string::npos) << label;
  }
  for (const KeyInfo& k : key_table())
    EXPECT_NE(flat.find(std::string(" ") + k.keys + " " + k.does), std::string::npos) << k.keys;
  // Measured on the text as printed, since the flattened copy has no line breaks left.
  for (const std::string& line : lines_of(help)) EXPECT_LE(line.size(), 100u) << line;
}

}  // namespace
}  // namespace dk::app
