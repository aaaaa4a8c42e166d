/*
 * Holds the command line as a table of options and turns it into parsed Options, usage and help
 * text. parse_options finds the row of each argument, lets the row's reader write its field, and
 * once all arguments are read checks which options may stand together. usage_lines sorts the same
 * rows by the kind of run they belong to and usage lays them out, while help_text prints them
 * again with the key table after them. Rows are passed around as pointers into the static table,
 * so the pointers stay valid and two of them are equal only for the same option.
 */
#include "app/options.h"

#include <charconv>
#include <limits>

#include "app/echo.h"

#ifndef DOKUN_VERSION
// Used when the build does not define the version.
#define DOKUN_VERSION "unknown"
#endif

namespace dk::app {

const char* const kVersion = DOKUN_VERSION;

namespace {

template <class T>
bool whole_number(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text has to be a number that fits T: "12x", "+5" and 99999999999 for a 32-bit type
  // are refused, and so is "-1" when T is unsigned.
  return ec == std::errc() && p == s.data() + s.size();
}

// Readers of the options that only set a flag or keep a file's or folder's name.
template <bool Options::*field>
bool flag(Options& o, const std::string&, std::string&) {
  // The field is a template argument, so each instance has the plain signature of a reader. flag
  // and name cannot fail, which is why they leave the error unnamed.
  o.*field = true;
  return true;
}
template <std::string Options::*field>
bool name(Options& o, const std::string& v, std::string&) {
  o.*field = v;
  return true;
}

// One row an option, with its reader; the usage, the help and the manual page list them in this
// order. A new option is a row here and a field of `Options`.
const OptionInfo kOptionTable[] = {
    {"--fullscreen", nullptr, Takes::Nothing, nullptr, Runs::Window, false,
     "fills the whole display; without it the program opens a resizable window, into which the 800 x 480 "
     "screen is letterboxed.",
     flag<&Options::fullscreen>},
    {"--headless", nullptr, Takes::Nothing, nullptr, Runs::Headless, true,
     "runs without a display or an audio device: it opens no window, plays nothing and opens no browser.",
     flag<&Options::headless>},
    {"--frames", nullptr, Takes::Word, "N", Runs::Headless, true,
     "runs N frames (60 a second), fewer if the program ends itself.",
     [](Options& o, const std::string& v, std::string& error) {
       // 0 frames passes; a negative count is refused with the same message as a text that is no
       // number.
       if (whole_number(v, o.frames) && o.frames >= 0) return true;
       error = "--frames needs a whole number of frames, not " + echo_text(v);
       return false;
     }},
    {"--input", nullptr, Takes::Name, "FILE", Runs::Headless, false,
     "plays the input script FILE, one event a line, frames counted from 0 at start: FRAME touch_down ID X Y, "
     "FRAME touch_move ID X Y, FRAME touch_up ID (touch ID 0 to 9 at screen coordinates, 800 x 480), "
     "FRAME key_down CODE, FRAME key_up CODE, FRAME touch_object ID TYPE (touches the centre of the first "
     "active TYPE) or FRAME dump (the state after that frame into the trace). Blank lines and lines starting "
     "with # are skipped.",
     name<&Options::input>},
    {"--trace", nullptr, Takes::Name, "FILE", Runs::Any, false,
     "writes what the program does to FILE, one JSON object a line: sound starts and stops, pitches, screen "
     "moves, links, settings saves, advertisement calls, the dumps and the end.",
     name<&Options::trace>},
    {"--screenshot", nullptr, Takes::Name, "FILE", Runs::Headless, false,
     "writes a PNG of the last frame to FILE, drawn by the real renderer without a window.",
     name<&Options::screenshot>},
    {"--audio", nullptr, Takes::Word, "loopback", Runs::Headless, false,
     "mixes the sound through OpenAL's loopback device instead of only keeping time, so that sounds end as "
     "they would on a device. Nothing is heard.",
     [](Options& o, const std::string& v, std::string& error) {
       if (v != "loopback") {
         error = "--audio takes loopback, not " + echo_text(v);
         return false;
       }
       o.loopback = true;
       return true;
     }},
    {"--audio-out", nullptr, Takes::Name, "FILE.wav", Runs::Headless, false,
     "writes the loopback device's mix to FILE.wav (stereo, 32-bit float, the device's rate), exactly as it "
     "was mixed, frame by frame; it implies --audio loopback.",
     [](Options& o, const std::string& v, std::string&) {
       o.audio_out = v;
       o.loopback = true;  // what is written is the loopback device's mix
       return true;
     }},
    {"--data-dir", nullptr, Takes::Name, "DIR", Runs::Any, false,
     "the settings folder (default: $XDG_DATA_HOME/dokun, else ~/.local/share/dokun).",
     name<&Options::data_dir>},
    {"--assets", nullptr, Takes::Name, "DIR", Runs::Any, false,
     "the folder of the rendered sounds and pictures, with their indexes sounds.txt and sprites.txt (default: "
     "the ones installed beside the program, else the ones the build rendered).",
     name<&Options::assets>},
    {"--seed", nullptr, Takes::Word, "N", Runs::Any, false,
     "the seed of the random choices (default: a new one each window run, 1 headless).",
     [](Options& o, const std::string& v, std::string& error) {
       // Parsed into a local first, so that o.seed changes only when the text was good.
       unsigned s = 0;
       if (!whole_number(v, s)) {
         error = "--seed needs a whole number from 0 to " + std::to_string(std::numeric_limits<unsigned>::max()) +
                 ", not " + echo_text(v);
         return false;
       }
       o.seed = s;
       return true;
     }},
    {"--online", nullptr, Takes::Word, "yes|no|auto", Runs::Any, false,
     "whether the device counts as online; auto looks for a network interface other than loopback that is up "
     "(default: auto in a window, yes headless).",
     [](Options& o, const std::string& v, std::string& error) {
       if (v == "yes") o.online = Online::Yes;
       else if (v == "no") o.online = Online::No;
       else if (v == "auto") o.online = Online::Auto;
       else {
         error = "--online takes yes, no or auto, not " + echo_text(v);
         return false;
       }
       return true;
     }},
    {"--verbose", nullptr, Takes::Nothing, nullptr, Runs::Any, false,
     "says once what was opened: the video driver and renderer, the audio device with its rate and mixing "
     "period, whether OpenAL Soft's output limiter is on, and the asset and data folders.",
     flag<&Options::verbose>},
    {"--version", nullptr, Takes::Nothing, nullptr, Runs::Alone, false, "prints the version.",
     flag<&Options::version>},
    {"--help", "-h", Takes::Nothing, nullptr, Runs::Alone, false, "prints the usage, the options and the keys.",
     flag<&Options::help>},
};

// Wording only: help_text and man_page print these rows and nothing in them binds a key, so a
// change to what a key does has to be written here too.
const KeyInfo kKeyTable[] = {
    {"keypad 0, Left, Up, Down, Right, keypad 1, keypad 2",
     "play low do, re, mi, fa, sol, la and si on the instrument chosen on the screen, as its touch keys do "
     "(Num Lock does not matter)."},
    {"keypad 3 to keypad 8", "play high do, re, mi, fa, sol and la; high la has no touch key."},
    {"Escape, Home, Shift, Space, F10, F9",
     "re-pitch the note a note key started last, while it sounds, by +3, +2, +1, -1, -2 and -3 per cent; "
     "releasing them keeps the bend and the next note starts unbent. F9 held also lowers the low do of "
     "instrument 8 by 3 per cent."},
    {"A S D F G H J, Q W E R T Y",
     "play low do to si and high do to la for instruments 1 to 12 (nothing for the others), without a second "
     "voice or a bass note and never bent; on the help screen A, S, D and F play the four test keys."},
    {"Right Shift, Control", "play the accents of the rhythm started last."},
    {"R, Shift, Control on the exit screen", "start the exit screen again, show it in English, in Turkish."},
};

// Matches whole arguments only: "--seed=3" is unknown, as the value has to be the next argument.
const OptionInfo* find_option(const std::string& a) {
  for (const OptionInfo& opt : kOptionTable)
    if (a == opt.name || (opt.alias && a == opt.alias)) return &opt;
  return nullptr;
}

// "--name VALUE", as the usage and the help write an option.
std::string spelt(const OptionInfo& opt) {
  std::string s = opt.name;
  if (opt.value) s += std::string(" ") + opt.value;
  return s;
}

// Words laid into lines of at most `width` characters: the first line goes on from `first`, the
// others start after `indent` spaces.
std::string wrapped(const std::string& first, const std::vector<std::string>& words, std::size_t width,
                    std::size_t indent) {
  std::string out = first;
  // first may span lines already, as the long labels of help_item do, so the column is counted
  // from its last newline. Widths are in bytes.
  const std::size_t last_newline = out.rfind('\n');
  std::size_t column = last_newline == std::string::npos ? out.size() : out.size() - last_newline - 1;
  bool at_start = out.empty() || out.back() == ' ' || out.back() == '\n';
  for (const std::string& w : words) {
    // After column 96 a word of 3 letters ends at 100 and stays; one of 4 would end at 101 and
    // goes to the next line. A word wider than the line is not split: at the start of a line it is
    // put down whatever its length.
    if (!at_start && column + 1 + w.size() > width) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      at_start = true;
    }
    if (!at_start) {
      out += ' ';
      ++column;
    }
    out += w;
    column += w.size();
    at_start = false;
  }
  return out + '\n';
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t j = text.find(' ', i);
    const std::size_t end = j == std::string::npos ? text.size() : j;
    // Runs of spaces give no empty words; end equals i only after trailing spaces.
    if (end > i) out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

constexpr std::size_t kWidth = 100;
constexpr std::size_t kHelpColumn = 26;

// An item of the help: its label, then what it does from the help column on (below the label when
// the label reaches the column).
std::string help_item(const std::string& label, const std::string& text) {
  std::string first = "  " + label;
  // Keeps at least two spaces between label and text: a label of 22 characters is 24 with its
  // indent and is padded to 26, while one of 23 moves the text to the next line. Either way first
  // ends in a space, so wrapped adds none of its own.
  if (first.size() + 1 >= kHelpColumn) first += "\n" + std::string(kHelpColumn, ' ');
  else first.resize(kHelpColumn, ' ');
  return wrapped(first, words_of(text), kWidth, kHelpColumn);
}

}  // namespace

std::span<const OptionInfo> option_table() { return kOptionTable; }
std::span<const KeyInfo> key_table() { return kKeyTable; }

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  std::vector<const OptionInfo*> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const OptionInfo* opt = find_option(a);
    if (!opt) {
      error = "unknown argument " + echo_text(a);
      return std::nullopt;
    }
    std::string v;
    if (opt->takes != Takes::Nothing) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken as the value whatever it looks like: in --trace --headless the
      // file is named --headless.
      v = args[++i];
      // An empty Word is not caught here; the readers of those options refuse it with their own
      // message.
      if (opt->takes == Takes::Name && v.empty()) {
        error = a + " needs a name, not an empty text";
        return std::nullopt;
      }
    }
    // An option given twice is read twice, and the later value stands.
    if (!opt->read(o, v, error)) return std::nullopt;
    given.push_back(opt);
  }
  // Help and version skip the checks below, so --help --input x is accepted without --headless; an
  // unknown argument or a bad value has been refused by then.
  if (o.help || o.version) return o;
  const auto was_given = [&](const OptionInfo& opt) {
    for (const OptionInfo* g : given)
      if (g == &opt) return true;
    return false;
  };
  // These checks wait for the end of the arguments, so that --frames 5 --headless is as good as
  // the other order.
  for (const OptionInfo& opt : kOptionTable) {
    if (o.headless && opt.runs == Runs::Headless && opt.required && !was_given(opt)) {
      error = "--headless needs " + spelt(opt);
      return std::nullopt;
    }
  }
  // Now the options that do not suit the run: --input x alone lacks --headless, and --fullscreen
  // does not go with it. Options of Runs::Any pass both tests.
  for (const OptionInfo* opt : given) {
    if (opt->runs == Runs::Headless && !o.headless) {
      error = std::string(opt->name) + " needs --headless";
      return std::nullopt;
    }
    if (opt->runs == Runs::Window && o.headless) {
      error = std::string(opt->name) + " needs a window, not --headless";
      return std::nullopt;
    }
  }
  return o;
}

std::vector<UsageLine> usage_lines() {
  // The third usage is a choice of one, so its options are alternatives rather than all required.
  UsageLine window, headless, alone{{}, {}, true};
  for (const OptionInfo& opt : kOptionTable) {
    switch (opt.runs) {
      case Runs::Window: window.optional.push_back(&opt); break;
      // --headless itself and --frames land in required, the other headless options in optional.
      case Runs::Headless: (opt.required ? headless.required : headless.optional).push_back(&opt); break;
      case Runs::Any:
        // An option that suits either run is listed in both usages.
        window.optional.push_back(&opt);
        headless.optional.push_back(&opt);
        break;
      case Runs::Alone: alone.required.push_back(&opt); break;
    }
  }
  return {window, headless, alone};
}

std::string usage() {
  // Continued lines line up under the first option.
  const std::string first = "usage: dokun", next = "       dokun";
  std::string out;
  for (const UsageLine& line : usage_lines()) {
    std::vector<std::string> words;
    for (const OptionInfo* opt : line.required) {
      // The bar is a word by itself, while an option with its value or its brackets is one word,
      // so wrapped never breaks a line between --seed and N.
      if (line.alternatives && !words.empty()) words.push_back("|");
      words.push_back(line.alternatives ? opt->name : spelt(*opt));
    }
    for (const OptionInfo* opt : line.optional) words.push_back("[" + spelt(*opt) + "]");
    // Both prefixes are 12 characters long, so the indent is 13, the column where the first option
    // starts.
    out += wrapped(out.empty() ? first : next, words, kWidth, first.size() + 1);
  }
  return out;
}

std::string help_text() {
  std::string out = usage() + "\nOptions:\n";
  for (const OptionInfo& opt : kOptionTable) {
    std::string label = spelt(opt);
    if (opt.alias) label += std::string(", ") + opt.alias;
    out += help_item(label, opt.help);
  }
  out += "\nKeys:\n";
  // The key names take the label's place; long ones, such as the first row's, push their text to
  // the line below.
  for (const KeyInfo& k : kKeyTable) out += help_item(k.keys, k.does);
  return out;
}

}  // namespace dk::app
