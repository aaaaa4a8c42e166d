// The bank mode switches: `o_bbb` turns on the variation mode (rhythm bank 6, the rhythm-bank
// buttons replaced by the places `bbanka` .. `bbanke`), `o_aaa` returns to the five banks with bank
// A chosen, and `o_ccc` only shows a picture for a while. The mode indicators `o_ak1` .. `o_ak3`
// follow the variation mode.
//
// As built, the switches stop the sound and reset the slots but leave the rhythm lamp, the stop
// button and the rhythm indicator as they are, and nothing gives `o_bbb` and the indicators their
// starting pictures back once the variation mode has been chosen.
#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

const char* const kInfoButtons[] = {"b_b", "b_c", "b_d", "b_e"};

// Where a bank light stands on an instance of `at`, it replaces every other bank light.
void move_bank_light(World& w, const char* at) {
  w.each(at, [&](Instance& i) {
    w.destroy_all("ritimisik");
    w.create("ritimisik", i.x, i.y);
  });
}

// Held, either switch stops every sound and resets every slot of all six banks. A family is
// selected only in variation mode: a touch that slid onto `o_bbb` runs its hold but not its press,
// and a family selected in five-bank mode would let a variation button loop beside a rhythm of
// banks 1 to 5, so there the family is left unselected.
void held_common(World& w, int family) {
  set_sprite_all(w, "banka_ekrani", "kenar", 0, 1);
  Globals& g = globals(w);
  if (!family_selected(family) || g.abank == kVariationBank) g.varvar = family;
  set_sprite_all(w, "bankalar", "Ba", 0, 1);
  w.destroy_all("Atakim2");
  w.sound().stop_all();
  reset_all_slots(w);
}

void register_variation_switch(World& w) {
  ObjectType& t = define_look(w, "o_bbb", "bbb_kapali");
  t.press = [](World& w, Instance& self) {
    if (globals(w).yok == 0) w.create("o_tan3", self.x - 350, self.y - 125);  // the tutorial's hint
    globals(w).abank = kVariationBank;
    set_sprite_all(w, "o_ak2", "isaxc", 2, 0.1);
    set_sprite_all(w, "o_ak1", "iskxc", 0, 1);
    set_sprite_all(w, "o_ak3", "iskxc", 0, 1);
    self.set_sprite("bx", 0, 1);
    set_sprite_all(w, "o_aaa", "aaaasd", 0, 1);
    for (const BankButton& b : bank_buttons()) w.change_all(b.closed, b.place, false);
    for (const BankButton& b : bank_buttons()) w.change_all(b.open, b.place, false);
    move_bank_light(w, "bbanka");
  };
  t.hold = [](World& w, Instance&) {
    for (const char* b : kInfoButtons) w.deactivate_all(b);
    // `b_a` has no handler of its own; it becomes `son_bank`, the info button that nothing else
    // creates or deactivates.
    w.change_all("b_a", "son_bank", false);
    held_common(w, 0);
  };
}

void register_five_bank_switch(World& w) {
  ObjectType& t = define_look(w, "o_aaa", "ax");
  t.press = [](World& w, Instance& self) {
    self.set_sprite("ax", 0, 1);
    for (const BankButton& b : bank_buttons()) w.change_all(b.place, b.back, false);
    w.each("bankA_acik", [&](Instance& a) {
      w.destroy_all("ritimisik");
      w.create("ritimisik", a.x, a.y);
      globals(w).abank = 1;
    });
  };
  t.hold = [](World& w, Instance&) {
    for (const char* b : kInfoButtons) w.activate_all(b);
    held_common(w, 20);  // 20 selects no variation family
  };
}

}  // namespace

void register_mode_switches(World& w) {
  register_variation_switch(w);
  register_five_bank_switch(w);

  // Pressed, `o_ccc` shows `kullanyok` until 50 frames after the last press.
  ObjectType& c = define_look(w, "o_ccc", "cccasd");
  c.press = [](World&, Instance& self) {
    self.set_sprite("kullanyok", 0, 1);
    self.set_alarm(0, 50);
  };
  c.alarm[0] = [](World&, Instance& self) { self.set_sprite("cccasd", 0, 1); };

  // The places of the rhythm-bank buttons in variation mode. `bbanka`'s press belongs to the
  // first-use tutorial, which gives it its handler.
  for (const BankButton& b : bank_buttons()) define_look(w, b.place, b.place);

  ObjectType& ak1 = define_look(w, "o_ak1", "o_ak1");
  ak1.create = [](World&, Instance& self) { self.image_speed = 0.1; };
  define_look(w, "o_ak2", "o_ak2");
  define_look(w, "o_ak3", "o_ak3");
}

}  // namespace dk::rhythm
