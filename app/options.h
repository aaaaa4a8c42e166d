// The command line of the dokun program.
#pragma once

#include <optional>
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

// Parses the arguments (without the program name). On a mistake returns nothing and fills in
// `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
// The program's version, from the build.
extern const char* const kVersion;

}  // namespace dk::app
