// Settings files of sections and keys (INI form) in the user's data folder.
// Every access is complete in itself: open, read or write one key, close. Each file holds one
// key, so a save writes that key alone: a fresh file, written as a temporary file beside the old
// one and renamed over it, so a crash never leaves a torn file. The temporary file is created
// exclusively under a random name (never an existing file, never through a link) and locked while
// the save writes it; a store that opens the folder removes the temporary files no save holds,
// which saves that were killed left behind.
// A file, section or key that is absent, or a value that is not a finite number, reads as the
// default. A file that exists but cannot be read (no right to read it, not a plain file, larger
// than a settings file can be: kMaxFileBytes) reads as the default too and is never overwritten:
// its saves fail, and it is named in one warning. A save that cannot be written returns false and
// leaves the old file whole; the first such failure prints one warning.
// A store without a folder (no usable home) keeps the values in memory only: reads give the
// default, saves fail, and the first access prints one warning.
//
// The same folder may hold "dokun.ini", the program's configuration: text settings such as the
// advertisement unit identifiers and link addresses, each with a default given by its reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace dk {

class TraceSink;

class SettingsStore {
 public:
  // Larger files are bad files: a settings file holds a few short lines.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  // Where the random part of temporary files' names comes from: any number, each call.
  using NameSource = std::function<std::uint64_t()>;

  // Opens the folder (it need not exist yet; empty: no folder) and removes the temporary files
  // left in it.
  explicit SettingsStore(std::filesystem::path dir = default_dir());

  // $XDG_DATA_HOME/dokun, else $HOME/.local/share/dokun, each only when an absolute path (a relative
  // one is ignored, as the XDG base-directory rules say); empty when neither is.
  static std::filesystem::path default_dir();

  void set_trace(TraceSink* trace, const long* frame) {
    trace_ = trace;
    frame_ = frame;
  }
  // The names of temporary files from another source (the default draws from the system's
  // random device): two stores given one source race for the same names.
  void set_name_source(NameSource names) { names_ = std::move(names); }
  const std::filesystem::path& dir() const { return dir_; }

  double read_number(const std::string& file, const std::string& section, const std::string& key,
                     double fallback) const;
  bool write_number(const std::string& file, const std::string& section, const std::string& key, double value);

  // Text settings from "dokun.ini" ("section.key"), read once at first use.
  std::string config(const std::string& section_key, const std::string& fallback) const;

  // The number under a section and key in the text of a settings file, or the default.
  static double number_in(const std::string& text, const std::string& section, const std::string& key,
                          double fallback);

 private:
  bool save(const std::string& file, const std::string& text);
  void refuse(const std::string& file, const std::string& why) const;
  bool no_folder() const;

  std::filesystem::path dir_;
  NameSource names_;
  TraceSink* trace_ = nullptr;
  const long* frame_ = nullptr;
  bool warned_ = false;
  mutable bool warned_no_folder_ = false;
  mutable std::set<std::string> refused_;  // files that exist but could not be read
  mutable bool config_loaded_ = false;
  mutable std::map<std::string, std::string> config_;
};

}  // namespace dk
