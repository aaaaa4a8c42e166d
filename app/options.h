// The command line of the dokun program: its options and keys as data, from which the parser, the
// usage, `--help` and the manual page are all made.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dk::app {

enum class Online { Auto, Yes, No };

struct Options {
  bool help = false;
  bool version = false;
  bool verbose = false;  // says once what was opened: drivers, audio device, folders
  bool headless = false;
  bool fullscreen = false;
  long frames = -1;  // headless: frames to run
  std::string input, trace, screenshot, data_dir, assets;
  std::optional<unsigned> seed;
  std::optional<Online> online;
  bool loopback = false;  // headless: mix through OpenAL's loopback device
  std::string audio_out;  // headless: the loopback mix written to this WAV file (implies loopback)
};

// The kind of run an option belongs to.
enum class Runs {
  Any,       // a window run or a headless one
  Window,    // only a window run
  Headless,  // only a headless run
  Alone,     // prints something and ends: --version, --help
};

// What follows an option on the command line.
enum class Takes {
  Nothing,
  Word,  // a value the option reads itself
  Name,  // a file or folder: an empty name would silently stand for "not given"
};

// One option: how it is written, where it belongs, what it does and how it is read.
struct OptionInfo {
  const char* name;   // "--assets"
  const char* alias;  // a short form ("-h"), or nullptr
  Takes takes;
  const char* value;  // the value's name in the usage ("DIR"), or nullptr
  Runs runs;
  bool required;     // part of every run of its kind (--headless --frames N)
  const char* help;  // what it does, one or two sentences
  // Stores the option (its value, if it takes one); on a mistake fills in `error` and says false.
  bool (*read)(Options& o, const std::string& value, std::string& error);
};

// A key or a group of keys of a hardware keyboard and what they do.
struct KeyInfo {
  const char* keys;
  const char* does;
};

// Every option, in the order the usage and the help list them.
std::span<const OptionInfo> option_table();
// Every key the program answers.
std::span<const KeyInfo> key_table();

// Parses the arguments (without the program name). On a mistake returns nothing and fills in
// `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

// A line of the usage: one kind of run, the options it must have and the ones it may have, or
// options that stand alone as alternatives (--version | --help).
struct UsageLine {
  std::vector<const OptionInfo*> required, optional;
  bool alternatives = false;
};
std::vector<UsageLine> usage_lines();

// The usage lines as text.
std::string usage();
// `--help`: the usage, every option with what it does, and the keys.
std::string help_text();

// The program's version, from the build.
extern const char* const kVersion;

}  // namespace dk::app
