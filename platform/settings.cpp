#include "platform/settings.h"

// Files are read and written as bytes: the values are plain ASCII numbers and addresses.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>
#include <system_error>

#include "platform/trace.h"

namespace dk {

namespace fs = std::filesystem;

namespace {

// A save's temporary file: FILE.tmp and a random part of letters and digits.
constexpr const char* kTempMark = ".tmp";
constexpr std::size_t kTempRandomChars = 12;
constexpr int kTempAttempts = 100;  // names taken already (by anything) before a save gives up
constexpr std::string_view kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Where files cannot be locked, a temporary file this old is taken for a left-over: a save takes a
// moment.
constexpr auto kStaleAfter = std::chrono::minutes(10);

// A descriptor closed with its scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

bool is_temp_name(const std::string& name) {
  const auto mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark < 4 || name.compare(mark - 4, 4, ".ini") != 0) return false;
  const std::size_t part = name.size() - mark - std::strlen(kTempMark);
  return part >= 1 && part <= 32 &&
         std::all_of(name.begin() + static_cast<long>(name.size() - part), name.end(),
                     [](char c) { return kNameChars.find(c) != std::string_view::npos; });
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the open file is still the one under `name` in the folder (a link there is not).
bool still_named(int dir, const std::string& name, int fd) {
  struct stat mine {}, named {};
  return ::fstat(fd, &mine) == 0 && ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         same_file(mine, named);
}

// Removes a temporary file that no save is writing: a plain file (a folder, a link or anything
// else of the name is left alone) whose lock nobody holds, for its writer has ended. Where files
// cannot be locked, one that is old. It is removed while locked, so no save can take it up.
void remove_if_left_over(int dir, const std::string& name) {
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return;
  const Fd f(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (f.fd < 0 || !still_named(dir, name, f.fd)) return;
  if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return;  // a save is writing it
    const auto age = std::chrono::seconds(std::time(nullptr) - st.st_mtime);
    if (age <= kStaleAfter) return;
  }
  // Locked: still the file of that name, not one a later save made under the same name.
  if (still_named(dir, name, f.fd)) ::unlinkat(dir, name.c_str(), 0);
}

// Creates the temporary file for a save of `file`: exclusively, under a random name, never
// through a link, and locked before anything is written to it. -1 when none could be made.
int create_temporary(int dir, const std::string& file, const SettingsStore::NameSource& names, std::string& name) {
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    name = file + kTempMark;
    for (std::size_t i = 0; i < kTempRandomChars; ++i) name += kNameChars[names() % kNameChars.size()];
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // anything of that name, a link too: another name
      return -1;
    }
    // A store opening the folder between the creation and the lock may have taken the file for a
    // left-over (and be removing it): then it is given up for another name.
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!taken && still_named(dir, name, fd)) return fd;
    ::close(fd);
  }
  return -1;
}

bool write_all(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A settings file as found: absent, read (its text), or there but refused (and why).
struct FileRead {
  enum State { Absent, Read, Refused } state = Absent;
  std::string text;
  std::string why;
};

// Reads a settings file. A folder or a device is never read, and a long file only up to the bound.
FileRead read_settings_file(const fs::path& file) {
  FileRead r;
  const Fd f(::open(file.string().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (f.fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      r.state = FileRead::Refused;
      r.why = std::strerror(errno);
    }
    return r;
  }
  r.state = FileRead::Refused;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.why = "not a plain file";
    return r;
  }
  const std::string too_large = "larger than " + std::to_string(SettingsStore::kMaxFileBytes / 1024) + " KB";
  if (st.st_size > static_cast<off_t>(SettingsStore::kMaxFileBytes)) {
    r.why = too_large;
    return r;
  }
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.why = std::strerror(errno);
      return r;
    }
    if (n == 0) break;
    r.text.append(buf, static_cast<std::size_t>(n));
    if (r.text.size() > SettingsStore::kMaxFileBytes) {  // grew while being read
      r.why = too_large;
      return r;
    }
  }
  r.state = FileRead::Read;
  return r;
}

SettingsStore::NameSource system_names() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return [random = std::mt19937_64(seed)]() mutable { return random(); };
}

}  // namespace

SettingsStore::SettingsStore(fs::path dir) : dir_(std::move(dir)), names_(system_names()) {
  if (dir_.empty()) return;
  const Fd d(::open(dir_.string().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.fd < 0) return;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (is_temp_name(name)) remove_if_left_over(d.fd, name);
  }
}

fs::path SettingsStore::default_dir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return fs::path(x) / "dokun";
  if (const char* h = std::getenv("HOME"); h && *h == '/') return fs::path(h) / ".local" / "share" / "dokun";
  return {};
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

bool SettingsStore::no_folder() const {
  if (!dir_.empty()) return false;
  if (!warned_no_folder_) {
    warned_no_folder_ = true;
    std::cerr << "dokun: no folder for the settings (neither XDG_DATA_HOME nor HOME is an absolute path); they are "
                 "kept in memory only\n";
  }
  return true;
}

void SettingsStore::refuse(const std::string& file, const std::string& why) const {
  if (!refused_.insert(file).second) return;
  std::cerr << "dokun: cannot read the settings file '" << (dir_ / file).string() << "' (" << why
            << "); it is left as it is and its value is kept in memory only\n";
}

double SettingsStore::read_number(const std::string& file, const std::string& section, const std::string& key,
                                  double fallback) const {
  if (no_folder()) return fallback;
  const FileRead r = read_settings_file(dir_ / file);
  if (r.state == FileRead::Refused) refuse(file, r.why);
  return r.state == FileRead::Read ? number_in(r.text, section, key, fallback) : fallback;
}

bool SettingsStore::write_number(const std::string& file, const std::string& section, const std::string& key,
                                 double value) {
  // The file holds its one key and nothing else, whatever the old file held.
  CSimpleIniA ini;
  ini.SetUnicode(true);
  ini.SetValue(section.c_str(), key.c_str(), format_number(value).c_str());
  std::string text;
  const bool ok = ini.Save(text) >= 0 && save(file, text);
  if (trace_) trace_->save(frame_ ? *frame_ : 0, file, section, key, value, ok);
  return ok;
}

bool SettingsStore::save(const std::string& file, const std::string& text) {
  if (no_folder() || refused_.count(file)) return false;
  // A file there that cannot be read was never loaded: overwriting it would lose what it holds.
  if (const FileRead old = read_settings_file(dir_ / file); old.state == FileRead::Refused) {
    refuse(file, old.why);
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  bool ok = false;
  if (const Fd dir(::open(dir_.string().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.fd >= 0) {
    std::string temp;
    if (const Fd f(create_temporary(dir.fd, file, names_, temp)); f.fd >= 0) {
      // On storage before the rename; the rename itself reaches storage with the folder. The lock
      // holds until the temporary name is gone.
      ok = write_all(f.fd, text) && ::fsync(f.fd) == 0 && ::renameat(dir.fd, temp.c_str(), dir.fd, file.c_str()) == 0;
      if (ok)
        ::fsync(dir.fd);
      else
        ::unlinkat(dir.fd, temp.c_str(), 0);
    }
  }
  if (!ok && !warned_) {
    warned_ = true;
    std::cerr << "dokun: cannot save settings in " << dir_.string() << "; values are kept in memory only\n";
  }
  return ok;
}

std::string SettingsStore::config(const std::string& section_key, const std::string& fallback) const {
  if (!config_loaded_ && !dir_.empty()) {
    config_loaded_ = true;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (const FileRead r = read_settings_file(dir_ / "dokun.ini");
        r.state == FileRead::Read && ini.LoadData(r.text.data(), r.text.size()) >= 0) {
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
