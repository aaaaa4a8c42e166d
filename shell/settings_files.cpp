#include "shell/settings_files.h"

#include "common/globals.h"
#include "platform/settings.h"
#include "shell/shell.h"

namespace dk {

namespace {

double load(World& w, const char* file) { return w.settings().read_number(file, kSettingsSection, kSettingsKey, 0); }

bool save(World& w, const char* file, double value) {
  return w.settings().write_number(file, kSettingsSection, kSettingsKey, value);
}

}  // namespace

void load_theme(World& w) { globals(w).renk = load(w, kThemeFile); }
bool save_theme(World& w) { return save(w, kThemeFile, globals(w).renk); }
void load_tutorial_flag(World& w) { globals(w).yok = load(w, kTutorialFile); }
bool save_tutorial_flag(World& w) { return save(w, kTutorialFile, globals(w).yok); }

void register_settings_files(World& w) {
  // The screen background: loads the colour theme when created; the theme controller sets its
  // picture. Its own picture shows while no theme is chosen.
  ObjectType& back = w.define("arkaplans");
  back.sprite = "arkaplan";
  back.depth = 1000;
  back.create = [](World& world, Instance&) { load_theme(world); };

  // Invisible: loads the tutorial flag when created.
  w.define("goster_ayar").create = [](World& world, Instance&) { load_tutorial_flag(world); };

  // The tutorial's don't-show-again button: every held frame stores 1, so a short tap is enough.
  ObjectType& never = w.define("o_daha_gosterme");
  never.sprite = "o_daha_gosterme";
  never.depth = -101;
  never.takes_touch = true;  // it stands over the note keys: a tap on it sounds no note
  never.hold = [](World& world, Instance&) {
    globals(world).yok = 1;
    save_tutorial_flag(world);
  };
  never.release = [](World& world, Instance& self) { world.destroy(self); };

  // Saves the tutorial flag as it stands, once: the first held frame destroys it. It has no picture
  // of its own and stands on no screen; a screen that places it gives it one.
  w.define("savelik").hold = [](World& world, Instance& self) {
    save_tutorial_flag(world);
    world.destroy(self);
  };
}

}  // namespace dk
