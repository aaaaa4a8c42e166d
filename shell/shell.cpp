/*
 * Calls the nine registration functions one after another on the same world; the types are defined
 * in them.
 */
#include "shell/shell.h"

namespace dk {

void register_shell(World& w) {
  register_moves_and_links(w);
  register_advertising(w);
  register_exit_screen(w);
  register_intro(w);
  register_settings_files(w);
  register_settings_panel(w);
  register_theme_skins(w);
  register_tutorial(w);
  register_decorations(w);
}

}  // namespace dk
