// Settings files of sections and keys (INI form) in the user's data folder.
// Every access is complete in itself: open, read or write one key, close. Each file holds one
// key, so a save writes that key alone: a fresh file, written as a temporary file beside the old
// one and renamed over it, so a crash never leaves a torn file. A temporary file left by a run
// that was killed during a save is removed when a later run opens the folder.
// A file, section or key that is absent, or a value that is not a finite number, reads as the
// default; so does a bad file: one that is not a plain file (a folder, a device) or that is larger
// than a settings file can be (kMaxFileBytes), which is not read at all. A save that cannot be
// written returns false and leaves the old file whole; the first such failure prints one warning.
//
// The same folder may hold "dokun.ini", the program's configuration: text settings such as the
// advertisement unit identifiers and link addresses, each with a default given by its reader.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace dk {

class TraceSink;

class SettingsStore {
 public:
  // Larger files are bad files: a settings file holds a few short lines.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  // Opens the folder (it need not exist yet) and removes the stale temporary files in it.
  explicit SettingsStore(std::filesystem::path dir = default_dir());

  // $XDG_DATA_HOME/dokun, else ~/.local/share/dokun, else ./dokun-data.
  static std::filesystem::path default_dir();

  void set_trace(TraceSink* trace, const long* frame) {
    trace_ = trace;
    frame_ = frame;
  }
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
  std::filesystem::path dir_;
  TraceSink* trace_ = nullptr;
  const long* frame_ = nullptr;
  bool warned_ = false;
  mutable bool config_loaded_ = false;
  mutable std::map<std::string, std::string> config_;
};

}  // namespace dk
