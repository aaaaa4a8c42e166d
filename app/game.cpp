#include "app/game.h"

#include "assets/catalogue.h"
#include "keyboard/keyboard.h"
#include "platform/world.h"
#include "rhythm/rhythm.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "voices/voices.h"

namespace dk {

void register_game(World& w) {
  // The rhythm slots take fixed object numbers, so they are registered before everything else.
  register_rhythm(w);
  register_keyboard(w);
  register_voices(w);
  register_shell(w);
  register_assets(w);
  register_screens(w);
  w.check_types();
}

}  // namespace dk
