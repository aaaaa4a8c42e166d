#include "keyboard/keyboard.h"

#include <string>
#include <unordered_map>

#include "keyboard/parts.h"

namespace dk {

namespace keyboard {

namespace {

// The label picture of each labelled type of a world, named once.
struct Labels {
  std::unordered_map<const ObjectType*, std::string> of;
};

void draw_with_label(World& w, Instance& self) {
  w.draw_self(self);
  const auto& labels = w.ext<Labels>().of;
  auto it = labels.find(self.type);
  if (it != labels.end())
    w.draw_sprite(it->second, 0, self.x, self.y, self.xscale, self.yscale, self.angle, kWhite, self.alpha);
}

}  // namespace

void add_label(World& w, ObjectType& t) {
  w.ext<Labels>().of[&t] = "etiket_" + t.name;
  t.draw = draw_with_label;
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
