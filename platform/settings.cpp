#include "platform/settings.h"

// Files are read and written as bytes: the values are plain ASCII numbers and addresses.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/trace.h"

namespace dk {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempMark = ".tmp";  // a save's temporary file: FILE.tmpPID

// A temporary file this old is stale whatever its number says: a save takes a moment, and the
// number may since have gone to another process (or belong to another machine's run).
constexpr auto kStaleAfter = std::chrono::minutes(10);

// The process number of a save's temporary file ("Settings.ini.tmp1234"), or 0 for another name.
pid_t temp_owner(const std::string& name) {
  const auto mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark < 4 || name.compare(mark - 4, 4, ".ini") != 0) return 0;
  const char* digits = name.data() + mark + 4;
  const char* end = name.data() + name.size();
  long pid = 0;
  auto [p, ec] = std::from_chars(digits, end, pid);
  if (ec != std::errc() || p != end || digits == end || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
  return static_cast<pid_t>(pid);
}

// Whether the temporary file can be removed without racing a save still under way: its process is
// gone (or is this one, which is not saving), or the file is old.
bool stale(const fs::directory_entry& e, pid_t owner) {
  if (owner == ::getpid()) return true;
  if (::kill(owner, 0) != 0 && errno == ESRCH) return true;
  std::error_code ec;
  const auto written = e.last_write_time(ec);
  return !ec && fs::file_time_type::clock::now() - written > kStaleAfter;
}

// The text of a settings file; nothing when it is absent or a bad file (not a plain file, or
// larger than the bound). A folder or a device is never read, and a long file only up to the bound.
std::optional<std::string> read_small_file(const fs::path& file) {
  const int fd = ::open(file.string().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(SettingsStore::kMaxFileBytes)) {
    text.emplace();
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        text.reset();
        break;
      }
      if (n == 0) break;
      text->append(buf, static_cast<std::size_t>(n));
      if (text->size() > SettingsStore::kMaxFileBytes) {  // grew while being read
        text.reset();
        break;
      }
    }
  }
  ::close(fd);
  return text;
}

bool load_ini(const fs::path& file, CSimpleIniA& ini) {
  const auto text = read_small_file(file);
  return text && ini.LoadData(text->data(), text->size()) >= 0;
}

}  // namespace

SettingsStore::SettingsStore(fs::path dir) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t owner = temp_owner(it->path().filename().string());
    std::error_code file_ec;
    if (owner > 0 && it->is_regular_file(file_ec) && stale(*it, owner)) fs::remove(it->path(), file_ec);
  }
}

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

double SettingsStore::number_in(const std::string& text, const std::string& section, const std::string& key,
                                double fallback) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  if (ini.LoadData(text.data(), text.size()) < 0) return fallback;
  double v = 0;
  return parse_number(ini.GetValue(section.c_str(), key.c_str(), nullptr), v) ? v : fallback;
}

double SettingsStore::read_number(const std::string& file, const std::string& section, const std::string& key,
                                  double fallback) const {
  const auto text = read_small_file(dir_ / file);
  return text ? number_in(*text, section, key, fallback) : fallback;
}

bool SettingsStore::write_number(const std::string& file, const std::string& section, const std::string& key,
                                 double value) {
  const fs::path target = dir_ / file;
  bool ok = true;
  std::error_code ec;
  fs::create_directories(dir_, ec);

  // The file holds its one key and nothing else, whatever the old file held.
  CSimpleIniA ini;
  ini.SetUnicode(true);
  ini.SetValue(section.c_str(), key.c_str(), format_number(value).c_str());
  std::string text;
  ok = ini.Save(text) >= 0;

  const fs::path temp = dir_ / (file + kTempMark + std::to_string(::getpid()));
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
    if (load_ini(dir_ / "dokun.ini", ini)) {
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
