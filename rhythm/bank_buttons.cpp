// The five rhythm-bank buttons A to E in their closed and open forms, the bank light `ritimisik`,
// the bank letter display `bankalar`, and the bank info buttons that fill the bank display.
//
// A closed form is pressed (its hold, which runs once per touch since it ends by turning the button
// into its open form); the open form marks the chosen bank and answers no touch.
#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

struct InfoButton {
  const char* name;
  const char* description;
};
const InfoButton kInfo[] = {
    {"b_b", "bank_bsi"}, {"b_c", "bank_csi"}, {"b_d", "bank_dsi"}, {"b_e", "banke_si"}, {"son_bank", "bankbninasi"},
};

void open_prompt(World& w) {
  w.change_all("arka_reks", "arka_rek_acik", true);
  w.change_all("yes_rek_kapali", "yes_rek_acik", true);
  w.change_all("no_rek_kapal", "no_rek_acik", true);
}

void choose(World& w, Instance& self, const BankButton& me) {
  if (me.bank == 3 && globals(w).reklam == 1) open_prompt(w);  // bank C is chosen all the same
  show_stopped_look(w);
  set_sprite_all(w, "bankalar", me.letter, 0, 1);
  w.sound().stop_all();
  for (const BankButton& other : bank_buttons())
    if (other.bank != me.bank) reset_slots(w, {other.bank});
  w.create("ritimisik", self.x, self.y);
  globals(w).abank = me.bank;
  for (const BankButton& other : bank_buttons())
    if (other.bank != me.bank) w.change_all(other.open, other.closed, false);
  w.change(self, me.open, true);
}

}  // namespace

const std::vector<BankButton>& bank_buttons() {
  static const std::vector<BankButton> table = {
      {1, "bankA_kapali", "bankA_acik", "Ba", "bbanka", "bankA_acik"},
      {2, "bankB_kapali", "bankB_acik", "Bb", "bbankb", "bankB_kapali"},
      {3, "bankC_kapali", "bankC_acik", "Bc", "bbankc", "bankC_kapali"},
      {4, "bankD_kapali", "bankD_acik", "Bd", "bbankd", "bankD_kapali"},
      {5, "bankE_kapali", "bankE_acik", "Be", "bbanke", "bankE_kapali"},
  };
  return table;
}

void show_stopped_look(World& w) {
  w.each("start_efeki", [](Instance& lamp) {
    lamp.blend = kWhite;
    lamp.alpha = 1;
  });
  set_sprite_all(w, "stopp", "sprite21", 0, 1);
  w.destroy_all("sayi_isik");
  w.destroy_all("ritimisik");
  w.destroy_all("Atakim2");
  w.each("o_ritt", [](Instance& r) { r.image_speed = 0; });
}

void register_bank_buttons(World& w) {
  for (const BankButton& b : bank_buttons()) {
    ObjectType& closed = define_look(w, b.closed, b.closed);
    closed.hold = [&b](World& w, Instance& self) { choose(w, self, b); };
    // Every open form clicks when it is chosen (the click comes after the stop of all sound, so it
    // is heard); bank A's also gives the rhythm bank its first value when the screen starts.
    ObjectType& open = define_look(w, b.open, b.open);
    open.create = [&b](World& w, Instance&) {
      w.sound().play("dugme_ses", 1, false);
      if (b.bank == 1) globals(w).abank = 1;
    };
  }

  ObjectType& light = define_look(w, "ritimisik", "ritimisik", kDepthLight);
  add_fade_in(light, {2, 4, 6, 8, 10, 12}, {0.2, 0.4, 0.6, 0.8, 0.9, 1});
  // Before the first bank press the letter display shows its own picture, bank A's letter, the
  // bank the screen starts with.
  ObjectType& letter = define_look(w, "bankalar", "bankalar");
  add_fade_in(letter, {30, 32, 34, 36, 38, 40}, {0.2, 0.4, 0.6, 0.8, 0.9, 1});

  // Held, an info button puts its description on the bank display; it stays after the release.
  for (const InfoButton& i : kInfo) {
    ObjectType& t = define_look(w, i.name, i.name);
    t.hold = [d = i.description](World& w, Instance&) { set_sprite_all(w, "banka_ekrani", d, 0, 1); };
  }
  define_look(w, "b_a", "b_a");  // no handler: the variation mode turns it into `son_bank`
}

}  // namespace dk::rhythm
