/*
 * Fills the world with the keyboard's object types, one family per call; their handlers find other
 * families' objects by type name only when they run.
 */
#include "keyboard/keyboard.h"

#include <string>

#include "common/ladder.h"
#include "keyboard/parts.h"

namespace dk {

namespace keyboard {

// Overwrites `t.draw`, so a draw handler set before this call is lost.
void add_label(ObjectType& t, const char* label) { t.draw = draw_with_label(label); }

}  // namespace keyboard

void register_keyboard(World& w) {
  keyboard::register_key_controller(w);
  keyboard::register_bend(w);
  keyboard::register_letter_keys(w);
  keyboard::register_instrument_buttons(w);
  keyboard::register_sound_banks(w);
  keyboard::register_test_keys(w);
  keyboard::register_effect_pads(w);
  keyboard::register_doremi_panel(w);
}

}  // namespace dk
