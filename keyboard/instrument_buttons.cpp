// The fifty instrument buttons, the instrument display `o_ekran_ses` and the selection light
// `ses_isik`. A press selects the button: its number goes to `nota`, its picture to the display,
// the click sounds, the light moves onto it and it alone of its bank shows the selected picture.

#include "common/globals.h"
#include "keyboard/instruments.h"
#include "keyboard/parts.h"
#include "platform/sound.h"

namespace dk::keyboard {

namespace {

// Every other button of the bank takes the unselected picture.
void unselect_others(World& w, const InstrumentButton& b) {
  for (int place = 1; place <= 10; ++place) {
    const InstrumentButton& other = button_at(b.bank, place);
    if (other.place != b.place) w.each(other.type, [](Instance& i) { i.set_sprite(kUnselected, 0, 1); });
  }
}

void move_light(World& w, const Instance& self) {
  w.destroy_all("ses_isik");
  w.create("ses_isik", self.x, self.y);
}

}  // namespace

void register_instrument_buttons(World& w) {
  // The display starts on the picture of the instrument the screen starts with (number 9).
  ObjectType& display = w.define("o_ekran_ses");
  display.sprite = "pianoss";
  display.depth = kDepthControl;

  ObjectType& light = w.define("ses_isik");
  light.sprite = "ses_isik";
  light.depth = kDepthLight;

  for (const InstrumentButton& b : kButtons) {
    ObjectType& t = w.define(b.type);
    t.sprite = kUnselected;
    t.depth = kDepthControl;
    add_label(t, b.label);

    t.press = [&b](World& world, Instance& self) {
      world.each("o_ekran_ses", [&](Instance& d) { d.set_sprite(b.picture, 0, 1); });
      world.sound().play("dugme_ses", 1, false);
      move_light(world, self);
      unselect_others(world, b);
      self.set_sprite(kSelected, 0, 1);
      globals(world).nota = b.nota;
    };

    // The creation-handler buttons select themselves when the screen creates them, without touching
    // the display. They also unselect the others of their bank, so that after the screen starts
    // exactly one button shows the selected picture: the one with the light.
    if (b.on_create) {
      t.create = [&b](World& world, Instance& self) {
        world.sound().play("dugme_ses", 1, false);
        move_light(world, self);
        globals(world).nota = b.nota;
        unselect_others(world, b);
        self.set_sprite(kSelected, 0, 1);
      };
    }
  }
}

}  // namespace dk::keyboard
