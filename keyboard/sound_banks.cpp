// The five sound-bank buttons, each a closed form (answers a touch) and an open form (marks the
// current bank), the bank letter display `ses_bank`, the bank light `ses_mes_isik` and the sound-bank
// plate `o_a_bank`, which the colour theme tints.

#include "common/globals.h"
#include "keyboard/instruments.h"
#include "keyboard/parts.h"

namespace dk::keyboard {

namespace {

// Steps 1 to 5 of a bank selection: letter, display, the places swapped to the bank's buttons, and
// the bank's default instrument selected. Running them twice leaves the same state.
void select_instruments(World& w, int bank) {
  const SoundBank& b = kBanks[bank];
  w.each("ses_bank", [&](Instance& i) { i.set_sprite(b.letter, 0, 1); });
  w.each("o_ekran_ses", [&](Instance& i) { i.set_sprite(b.picture, 0, 1); });
  for (int other = 0; other < 5; ++other) {
    if (other == bank) continue;
    for (int place = 1; place <= 10; ++place)
      w.change_all(button_at(other, place).type, button_at(bank, place).type, false);
  }
  w.destroy_all("ses_isik");
  const InstrumentButton& def = button_at(bank, b.default_place);
  w.each(def.type, [&](Instance& i) {
    w.create("ses_isik", i.x, i.y);
    globals(w).nota = b.nota;
    i.set_sprite(kSelected, 0, 1);
  });
}

// The whole bank selection, from a press on the bank's closed form.
void select_bank(World& w, Instance& self, int bank) {
  select_instruments(w, bank);
  w.each("o_a_bank", [&](Instance& i) { i.set_sprite(kBanks[bank].plate, 0, 1); });
  w.destroy_all("ses_mes_isik");
  w.create("ses_mes_isik", self.x, self.y);
  w.change(self, kBanks[bank].open, false);
  for (int other = 0; other < 5; ++other)
    if (other != bank) w.change_all(kBanks[other].open, kBanks[other].closed, false);
}

// The plate's tint by colour theme, as BGR colours; a theme without a row leaves it.
bool plate_tint(double renk, int& tint) {
  if (renk == 0 || renk == 1) tint = 255;            // red
  else if (renk == 2) tint = 65280;                  // green
  else if (renk == 3 || renk == 6) tint = 12632256;  // silver grey
  else if (renk == 4) tint = 4235519;                // orange
  else if (renk == 5) tint = 16776960;               // cyan
  else if (renk == 7) tint = 65535;                  // yellow
  else return false;
  return true;
}

}  // namespace

void register_sound_banks(World& w) {
  for (int bank = 0; bank < 5; ++bank) {
    ObjectType& closed = w.define(kBanks[bank].closed);
    closed.sprite = kBanks[bank].closed;
    closed.depth = kDepthControl;
    closed.press = [bank](World& world, Instance& self) { select_bank(world, self, bank); };
    closed.hold = [bank](World& world, Instance&) { select_instruments(world, bank); };

    ObjectType& open = w.define(kBanks[bank].open);
    open.sprite = kBanks[bank].open;
    open.depth = kDepthControl;
  }
  // Bank A's open form, placed on the screen, marks the bank the screen starts in.
  w.type(kBanks[0].open).create = [](World& world, Instance& self) { world.create("ses_mes_isik", self.x, self.y); };

  ObjectType& letter = w.define("ses_bank");
  letter.sprite = kBanks[0].letter;
  letter.depth = kDepthControl;

  ObjectType& light = w.define("ses_mes_isik");
  light.sprite = "ses_mes_isik";
  light.depth = kDepthLight;

  ObjectType& plate = w.define("o_a_bank");
  plate.sprite = kBanks[0].plate;
  plate.depth = kDepthPlate;
  plate.step = [](World& world, Instance& self) {
    int tint = 0;
    if (plate_tint(globals(world).renk, tint)) self.blend = tint;
  };
}

}  // namespace dk::keyboard
