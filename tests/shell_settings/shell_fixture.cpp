/*
 * Reads saved settings back for tests.
 */
#include "tests/shell_settings/shell_fixture.h"

namespace dk::test {

// Each call builds its own temporary SettingsStore.
double stored(const std::filesystem::path& dir, const std::string& file) {
  return SettingsStore(dir).read_number(file, "Score", "Score2", -12345);
}

}  // namespace dk::test
