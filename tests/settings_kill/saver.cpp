// A run that saves both settings files in a loop until it is killed, for the kill test:
//   settings_saver DIR
// It starts where the files stand (value N in "Settings.ini"), then saves N+1, N+2 ... into both
// files, the program's own way. After its first save it writes one byte to its standard output, so
// the test knows that saves are under way.
#include <unistd.h>

#include "platform/settings.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  dk::SettingsStore store{argv[1]};
  double v = store.read_number("Settings.ini", "Score", "Score2", 0);
  for (bool told = false;; told = true) {
    v += 1;
    store.write_number("Settings.ini", "Score", "Score2", v);
    store.write_number("Settingsx.ini", "Score", "Score2", v);
    if (!told && ::write(1, "s", 1) != 1) return 1;
  }
}
