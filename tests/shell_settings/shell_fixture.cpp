#include "tests/shell_settings/shell_fixture.h"

#include <unistd.h>

namespace dk::test {

DataDir::DataDir() {
  static int n = 0;
  path = std::filesystem::temp_directory_path() /
         ("dokun-shell-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

DataDir::~DataDir() {
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path, ec);
}

double stored(const std::filesystem::path& dir, const std::string& file) {
  return SettingsStore(dir).read_number(file, "Score", "Score2", -12345);
}

}  // namespace dk::test
