#include "keyboard/keyboard.h"

#include "keyboard/parts.h"

namespace dk {

namespace keyboard {

void draw_with_label(World& w, Instance& self) {
  w.draw_self(self);
  w.draw_sprite("etiket_" + self.name(), 0, self.x, self.y, self.xscale, self.yscale, self.angle, kWhite,
                self.alpha);
}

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
