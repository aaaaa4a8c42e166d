// A program that saves the settings the program's own way, for the tests of saves under stress:
//   settings_saver DIR
//     starts where the files stand (value N in "Settings.ini"), then saves N+1, N+2 ... into both
//     files until it is killed; after its first save it writes one byte to its standard output, so
//     the test knows that saves are under way.
//   settings_saver DIR SAVES ID [SEED]
//     starts SAVES times over: each start opens the folder (removing what saves left there) and
//     saves "Settings.ini" once, the value ID * 1000000 + the start's number. With SEED, the
//     temporary files' names come from a generator of that seed, so two savers given one seed race
//     for the same names. Then it prints how many saves failed; its status is 0 when none did.
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "platform/settings.h"

namespace {

int save_until_killed(const char* dir) {
  dk::SettingsStore store{dir};
  double v = store.read_number("Settings.ini", "Score", "Score2", 0);
  for (bool told = false;; told = true) {
    v += 1;
    store.write_number("Settings.ini", "Score", "Score2", v);
    store.write_number("Settingsx.ini", "Score", "Score2", v);
    if (!told && ::write(1, "s", 1) != 1) return 1;
  }
}

int start_and_save(const char* dir, long saves, long id, std::optional<std::uint64_t> seed) {
  std::mt19937_64 names(seed.value_or(0));
  long failed = 0;
  for (long n = 1; n <= saves; ++n) {
    dk::SettingsStore store{dir};
    if (seed) store.set_name_source([&names] { return names(); });
    if (!store.write_number("Settings.ini", "Score", "Score2", static_cast<double>(id * 1000000 + n))) ++failed;
  }
  std::cout << failed << '\n';
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return save_until_killed(argv[1]);
  if (argc == 4 || argc == 5)
    return start_and_save(argv[1], std::stol(argv[2]), std::stol(argv[3]),
                          argc == 5 ? std::optional<std::uint64_t>(std::stoull(argv[4])) : std::nullopt);
  return 2;
}
