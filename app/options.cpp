#include "app/options.h"

#include <charconv>
#include <limits>

#include "app/echo.h"

#ifndef DOKUN_VERSION
#define DOKUN_VERSION "unknown"
#endif

namespace dk::app {

const char* const kUsage =
    "usage: dokun [--fullscreen] [--data-dir DIR] [--assets DIR] [--seed N] [--online yes|no|auto] [--trace FILE]\n"
    "             [--verbose]\n"
    "       dokun --headless --frames N [--input FILE] [--trace FILE] [--screenshot FILE] [--data-dir DIR]\n"
    "             [--assets DIR] [--seed N] [--online yes|no|auto] [--audio loopback] [--audio-out FILE.wav]\n"
    "             [--verbose]\n"
    "       dokun --version | --help\n";

const char* const kVersion = DOKUN_VERSION;

namespace {

template <class T>
bool whole_number(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // A file or folder: an empty name would silently stand for "not given".
    auto path = [&](std::string& out) {
      if (!value(out)) return false;
      if (out.empty()) {
        error = a + " needs a name, not an empty text";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!whole_number(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, not " + echo_text(v);
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      unsigned s = 0;
      if (!whole_number(v, s)) {
        error = "--seed needs a whole number from 0 to " + std::to_string(std::numeric_limits<unsigned>::max()) +
                ", not " + echo_text(v);
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--online") {
      if (!value(v)) return std::nullopt;
      if (v == "yes") o.online = Online::Yes;
      else if (v == "no") o.online = Online::No;
      else if (v == "auto") o.online = Online::Auto;
      else {
        error = "--online takes yes, no or auto, not " + echo_text(v);
        return std::nullopt;
      }
    } else if (a == "--audio") {
      if (!value(v)) return std::nullopt;
      if (v != "loopback") {
        error = "--audio takes loopback, not " + echo_text(v);
        return std::nullopt;
      }
      o.loopback = true;
    } else if (a == "--audio-out") {
      if (!path(o.audio_out)) return std::nullopt;
      o.loopback = true;  // what is written is the loopback device's mix
    } else if (a == "--input") {
      if (!path(o.input)) return std::nullopt;
    } else if (a == "--trace") {
      if (!path(o.trace)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!path(o.screenshot)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!path(o.data_dir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!path(o.assets)) return std::nullopt;
    } else {
      error = "unknown argument " + echo_text(a);
      return std::nullopt;
    }
  }
  if (o.help || o.version) return o;
  if (o.headless) {
    if (o.frames < 0) {
      error = "--headless needs --frames N";
      return std::nullopt;
    }
    if (o.fullscreen) {
      error = "--fullscreen has no window to fill with --headless";
      return std::nullopt;
    }
  } else {
    for (const auto& [given, name] : {std::pair{o.frames >= 0, "--frames"}, std::pair{!o.input.empty(), "--input"},
                                      std::pair{!o.screenshot.empty(), "--screenshot"},
                                      std::pair{!o.audio_out.empty(), "--audio-out"},
                                      std::pair{o.loopback && o.audio_out.empty(), "--audio"}}) {
      if (given) {
        error = std::string(name) + " needs --headless";
        return std::nullopt;
      }
    }
  }
  return o;
}

}  // namespace dk::app
