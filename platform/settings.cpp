#include "platform/settings.h"

// Files are read and written as bytes: the values are plain ASCII numbers and addresses.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/trace.h"

namespace dk {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path dir) : dir_(std::move(dir)) {}

fs::path SettingsStore::default_dir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "dokun";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "dokun";
  return fs::path("dokun-data");
}

namespace {

// Parses the whole text as a finite number.
bool parse_number(const char* text, double& out) {
  if (!text) return false;
  std::string s(text);
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const auto last = s.find_last_not_of(" \t\r\n");
  s = s.substr(first, last - first + 1);
  double v = 0;
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string format_number(double v) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

}  // namespace

double SettingsStore::read_number(const std::string& file, const std::string& section, const std::string& key,
                                  double fallback) const {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  if (ini.LoadFile((dir_ / file).string().c_str()) < 0) return fallback;
  double v = 0;
  return parse_number(ini.GetValue(section.c_str(), key.c_str(), nullptr), v) ? v : fallback;
}

bool SettingsStore::write_number(const std::string& file, const std::string& section, const std::string& key,
                                 double value) {
  const fs::path target = dir_ / file;
  bool ok = true;
  std::error_code ec;
  fs::create_directories(dir_, ec);

  // Keep whatever else the file holds; an unreadable old file is replaced.
  CSimpleIniA ini;
  ini.SetUnicode(true);
  ini.LoadFile(target.string().c_str());
  ini.SetValue(section.c_str(), key.c_str(), format_number(value).c_str());
  std::string text;
  ok = ini.Save(text) >= 0;

  const fs::path temp = dir_ / (file + ".tmp" + std::to_string(::getpid()));
  if (ok) {
    FILE* f = std::fopen(temp.string().c_str(), "wb");
    ok = f != nullptr;
    if (ok) {
      ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
      ok = (std::fflush(f) == 0) && ok;
      ok = (::fsync(::fileno(f)) == 0) && ok;
      ok = (std::fclose(f) == 0) && ok;
    }
    if (ok) {
      fs::rename(temp, target, ec);
      ok = !ec;
    }
    if (ok) {
      // The rename itself reaches storage with the folder.
      const int d = ::open(dir_.string().c_str(), O_RDONLY | O_DIRECTORY);
      if (d >= 0) {
        ::fsync(d);
        ::close(d);
      }
    }
    if (!ok) fs::remove(temp, ec);
  }
  if (!ok && !warned_) {
    warned_ = true;
    std::cerr << "dokun: cannot save settings in " << dir_.string() << "; values are kept in memory only\n";
  }
  if (trace_) trace_->save(frame_ ? *frame_ : 0, file, section, key, value, ok);
  return ok;
}

std::string SettingsStore::config(const std::string& section_key, const std::string& fallback) const {
  if (!config_loaded_) {
    config_loaded_ = true;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (ini.LoadFile((dir_ / "dokun.ini").string().c_str()) >= 0) {
      CSimpleIniA::TNamesDepend sections;
      ini.GetAllSections(sections);
      for (const auto& s : sections) {
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(s.pItem, keys);
        for (const auto& k : keys) {
          const char* v = ini.GetValue(s.pItem, k.pItem, nullptr);
          if (v) config_[std::string(s.pItem) + "." + k.pItem] = v;
        }
      }
    }
  }
  auto it = config_.find(section_key);
  return it == config_.end() ? fallback : it->second;
}

}  // namespace dk
