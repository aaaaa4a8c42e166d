// Folders under the temporary directory for tests and benchmarks, named by process and a counter so
// that programs running side by side never share one.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace dk::test {

// The path of a folder no one has yet: "dokun-TAG-PID-N", removed if an earlier run left it.
inline std::filesystem::path fresh_folder(const std::string& tag) {
  static std::atomic<int> n{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("dokun-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return dir;
}

// Removes a folder and what it holds, giving back the owner's rights first (a test may take them).
inline void remove_folder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dir, ec);
}

// A fresh folder, made with the object and removed with it.
struct TempDir {
  explicit TempDir(const std::string& tag = "test") : path(fresh_folder(tag)) {
    std::filesystem::create_directories(path);
  }
  ~TempDir() { remove_folder(path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path / name; }

  const std::filesystem::path path;
};

}  // namespace dk::test
