// Settings files of sections and keys (INI form) in the user's data folder.
// Every access is complete in itself: open, read or write one key, close. A save writes a
// temporary file beside the old one and renames it over it, so a crash never leaves a torn file.
// A file, section or key that is absent, or a value that is not a finite number, reads as the
// default. A save that cannot be written returns false and leaves the old file whole; the first
// such failure prints one warning.
//
// The same folder may hold "dokun.ini", the program's configuration: text settings such as the
// advertisement unit identifiers and link addresses, each with a default given by its reader.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace dk {

class TraceSink;

class SettingsStore {
 public:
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

 private:
  std::filesystem::path dir_;
  TraceSink* trace_ = nullptr;
  const long* frame_ = nullptr;
  bool warned_ = false;
  mutable bool config_loaded_ = false;
  mutable std::map<std::string, std::string> config_;
};

}  // namespace dk
