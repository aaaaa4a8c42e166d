// The ten rhythm slots in their idle state, the start of a slot and the slot reset.
//
// Rhythm slot N is one instance whose type is its state: the idle slot object `aa_N_bos` while it
// is silent, or one of its six playing slot objects while its rhythm plays. A press on an idle slot
// makes it the only playing one; holding it (also after sliding onto it) keeps every other slot
// idle and the sound off, and starts nothing.
#include <array>
#include <cstddef>

#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

// Each slot's objects, spelt whole: its idle slot object, the label every form of the slot draws,
// and its playing slot objects in bank order.
struct SlotNames {
  const char* idle;
  const char* label;
  std::array<const char*, kBanks> playing;
};
const std::array<SlotNames, kSlots> kSlotNames = {{
    {"aa_1_bos", "etiket_aa_1_bos", {"aa_1", "aa_1b", "aa_1c", "aa_1d", "aa_1e", "aa_1f"}},
    {"aa_2_bos", "etiket_aa_2_bos", {"aa_2", "aa_2b", "aa_2c", "aa_2d", "aa_2e", "aa_2f"}},
    {"aa_3_bos", "etiket_aa_3_bos", {"aa_3", "aa_3b", "aa_3c", "aa_3d", "aa_3e", "aa_3f"}},
    {"aa_4_bos", "etiket_aa_4_bos", {"aa_4", "aa_4b", "aa_4c", "aa_4d", "aa_4e", "aa_4f"}},
    {"aa_5_bos", "etiket_aa_5_bos", {"aa_5", "aa_5b", "aa_5c", "aa_5d", "aa_5e", "aa_5f"}},
    {"aa_6_bos", "etiket_aa_6_bos", {"aa_6", "aa_6b", "aa_6c", "aa_6d", "aa_6e", "aa_6f"}},
    {"aa_7_bos", "etiket_aa_7_bos", {"aa_7", "aa_7b", "aa_7c", "aa_7d", "aa_7e", "aa_7f"}},
    {"aa_8_bos", "etiket_aa_8_bos", {"aa_8", "aa_8b", "aa_8c", "aa_8d", "aa_8e", "aa_8f"}},
    {"aa_9_bos", "etiket_aa_9_bos", {"aa_9", "aa_9b", "aa_9c", "aa_9d", "aa_9e", "aa_9f"}},
    {"aa_10_bos", "etiket_aa_10_bos", {"aa_10", "aa_10b", "aa_10c", "aa_10d", "aa_10e", "aa_10f"}},
}};

const SlotNames& names_of(int slot) { return kSlotNames.at(static_cast<std::size_t>(slot - 1)); }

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

std::string idle_name(int slot) { return names_of(slot).idle; }

std::string playing_name(int slot, int bank) {
  return names_of(slot).playing.at(static_cast<std::size_t>(bank - 1));
}

std::string slot_label(int slot) { return names_of(slot).label; }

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
