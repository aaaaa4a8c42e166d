// The ten rhythm slots in their idle state, the start of a slot and the slot reset.
//
// Rhythm slot N is one instance whose type is its state: the idle slot object `aa_N_bos` while it
// is silent, or one of its six playing slot objects while its rhythm plays. A press on an idle slot
// makes it the only playing one; holding it (also after sliding onto it) keeps every other slot
// idle and the sound off, and starts nothing.
#include "common/ladder.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

const char* const kBankSuffix[kBanks] = {"", "b", "c", "d", "e", "f"};

// Steps shared by the press and the hold: the stop button shows the playing look, the do-re-mi
// panel is pushed up, all sound stops and every other slot goes idle.
void press_or_hold(World& w, int slot) {
  set_sprite_all(w, "stopp", "sprite5", 0, 1);
  w.each("yazilari_doremi", [&](Instance& p) { w.move_grid(p, "000000010", 10, true); });
  w.sound().stop_all();
  reset_slots(w, {1, 2, 3, 4, 5, 6}, slot);
}

void press(World& w, Instance& self, int slot) {
  press_or_hold(w, slot);
  w.each("start_efeki", [](Instance& lamp) {
    lamp.blend = kRed;
    lamp.alpha = 1;
  });
  if (slot == 1) w.each("o_ritt", [](Instance& r) { r.image_speed = 0.2; });
  // Last, so that the stop of all sound above cannot cut the loop the start begins, and so that a
  // playing slot object's own indicator speed replaces slot 1's.
  const Globals& g = globals(w);
  const int bank = g.abank;
  if (bank < 1 || bank > kBanks) return;
  if (bank == 3 && g.reklam != 0) return;  // rhythm bank C waits for the advertisement gate
  w.change(self, playing_name(slot, bank), true);
}

}  // namespace

int idle_number(int slot) { return 37 + 7 * (slot - 1); }

std::string idle_name(int slot) { return "aa_" + std::to_string(slot) + "_bos"; }

std::string playing_name(int slot, int bank) { return "aa_" + std::to_string(slot) + kBankSuffix[bank - 1]; }

std::string slot_label(int slot) { return "etiket_" + idle_name(slot); }

void reset_slots(World& w, std::initializer_list<int> banks, int except_slot) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slot == except_slot) continue;
    // The idle slot object is found by its object number.
    const ObjectType* idle = w.type_by_number(idle_number(slot));
    for (int bank : banks) w.change_all(playing_name(slot, bank), idle->name, false);
  }
}

void reset_all_slots(World& w) { reset_slots(w, {1, 2, 3, 4, 5, 6}); }

void register_slots(World& w) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    ObjectType& idle = w.define(idle_name(slot), idle_number(slot));
    for (int bank = 1; bank <= kBanks; ++bank) w.define(playing_name(slot, bank), idle_number(slot) + bank);
    idle.sprite = "slot_bos";
    idle.depth = kDepthControl;
    idle.draw = draw_with_label(slot_label(slot));
    idle.press = [slot](World& w, Instance& self) { press(w, self, slot); };
    idle.hold = [slot](World& w, Instance&) { press_or_hold(w, slot); };
  }
}

}  // namespace dk::rhythm
