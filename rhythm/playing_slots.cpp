// The sixty playing slot objects, held as one table, with the displays they set: the rhythm display
// `o_ekran_ritims`, the rhythm indicator `o_ritt`, the bank display `banka_ekrani` and the
// selection light `sayi_isik`.
//
// A playing slot object's creation starts its loop and sets the looks and globals its row names,
// in the row's order; its step re-pitches its own loop by the tempo step every frame. It has no
// touch handler: a playing slot answers no touch until a slot reset makes it idle again.
#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

using S = Step;

// Creation orders.
const std::vector<Step> kAll = {S::BankDisplay, S::Accent,    S::RhythmPicture, S::Indicator, S::ClearLights,
                                S::PlaceLight,  S::Tempo,     S::Pitch,         S::AssetPitch, S::Start};
// Leaves the rhythm display, the indicator and the bank display as they are.
const std::vector<Step> kKeepDisplays = {S::Accent, S::ClearLights, S::PlaceLight, S::Tempo,
                                         S::Pitch,  S::AssetPitch,  S::Start};
// Shows the rhythm picture; leaves the indicator and the bank display.
const std::vector<Step> kPictureOnly = {S::RhythmPicture, S::Accent, S::ClearLights, S::PlaceLight,
                                        S::Tempo,         S::Pitch,  S::AssetPitch,  S::Start};
// Puts out the sustained accent light first.
const std::vector<Step> kClearSustained = {S::BankDisplay, S::ClearSustained, S::Accent, S::RhythmPicture,
                                           S::Indicator,   S::ClearLights,    S::PlaceLight, S::Tempo,
                                           S::Pitch,       S::AssetPitch,     S::Start};
const std::vector<Step> kClearSustainedPictureFirst = {
    S::BankDisplay, S::ClearSustained, S::RhythmPicture, S::Indicator, S::Accent,    S::ClearLights,
    S::PlaceLight,  S::Tempo,          S::Pitch,         S::AssetPitch, S::Start};
// The variation bank: also the variation buttons' looks and the variation family.
const std::vector<Step> kVariation = {S::BankDisplay, S::VariationLooks, S::Family,     S::Accent,
                                      S::RhythmPicture, S::Indicator,    S::ClearLights, S::PlaceLight,
                                      S::Tempo,       S::Pitch,          S::AssetPitch, S::Start};

const std::optional<std::string> kNoPicture;
const std::optional<double> kNoSpeed;

std::vector<PlayingSlot> make_table() {
  auto row = [](int bank, int slot, std::string sound, int accent, std::optional<std::string> picture,
                std::optional<double> speed, const std::vector<Step>& steps) {
    return PlayingSlot{bank, slot, std::move(sound), accent, std::move(picture), speed, &steps};
  };
  std::vector<PlayingSlot> t = {
      // Rhythm bank 1, button A.
      row(1, 1, "oy2", 4, kNoPicture, kNoSpeed, kKeepDisplays),
      row(1, 2, "sound1", 4, "ek_1", 0.39, kAll),
      row(1, 3, "yk2", 4, "ek2", 0.9, kAll),
      row(1, 4, "ritim4", 4, "ek2", 1, kAll),
      row(1, 5, "ritim5", 4, "ek2", 0.4, kAll),
      row(1, 6, "ritim6", 6, "dorttt", 0.6, kAll),
      row(1, 7, "ritim7", 6, kNoPicture, kNoSpeed, kKeepDisplays),
      row(1, 8, "cak2", 6, kNoPicture, kNoSpeed, kKeepDisplays),
      row(1, 9, "ritim9", 6, "dorttt", 0.8, kAll),
      row(1, 10, "ritim10", 6, "dorttt", 0.8, kAll),
      // Rhythm bank 2, button B.
      row(2, 1, "snd_CarEngineb", 5, "darvaht", 0.9, kAll),
      row(2, 2, "sound1b", 5, "darvaht", 2, kAll),
      row(2, 3, "ritim3b", 5, "darvaht", 0.8, kAll),
      row(2, 4, "ritim4b", 5, "darvaht", 2, kAll),
      row(2, 5, "ritim5b", 5, "darvaht", 0.2, kAll),
      row(2, 6, "ritim6b", 5, kNoPicture, kNoSpeed, kKeepDisplays),
      row(2, 7, "ritim7b", 5, "slowwa", 0.8, kAll),
      row(2, 8, "wah3", 5, "slowwa", 0.7, kAll),
      row(2, 9, "we2", 5, "slowwa", 0.8, kAll),
      row(2, 10, "ritim10b", 5, "slowwa", 0.8, kAll),
      // Rhythm bank 3, button C (behind the advertisement gate).
      row(3, 1, "snd_CarEnginec", 2, "ek_1", kNoSpeed, kPictureOnly),
      row(3, 2, "sound1d", 2, "ctll", kNoSpeed, kPictureOnly),
      row(3, 3, "ritim3c", 2, "anks", 1, kAll),
      row(3, 4, "ritim4d", 2, "ctll", 1, kAll),
      row(3, 5, "ritim5c", 2, "anks", 0.6, kAll),
      row(3, 6, "ritim6c", 1, "hll", 2, kAll),
      row(3, 7, "buk2", 1, "dorttt", 2, kAll),
      row(3, 8, "oy3", 1, "dorttt", kNoSpeed, kPictureOnly),
      row(3, 9, "ritim9c", 1, "hll", 1, kAll),
      row(3, 10, "az3", 1, "hll", 1, kAll),
      // Rhythm bank 4, button D.
      row(4, 1, "snd_CarEngined", 10, "ctll", 0.4, kAll),
      row(4, 2, "sound1d", 10, "ctll", 0.6, kAll),
      row(4, 3, "ritim3d", 10, "ctll", 0.8, kAll),
      row(4, 4, "ritim4d", 10, kNoPicture, kNoSpeed, kKeepDisplays),
      row(4, 5, "ritim5d", 10, "ctll", 0.8, kAll),
      row(4, 6, "ritim6d", 3, "tuu", 0.9, kClearSustainedPictureFirst),
      row(4, 7, "ritim7d", 3, "tuu", 2, kClearSustained),
      row(4, 8, "ritim8d", 3, kNoPicture, kNoSpeed, kKeepDisplays),
      row(4, 9, "ritim9d", 3, "tuu", 1, kClearSustained),
      row(4, 10, "ritim10d", 3, kNoPicture, kNoSpeed, kKeepDisplays),
      // Rhythm bank 5, button E.
      row(5, 1, "snd_CarEnginee", 7, "arabb", 2, kAll),
      row(5, 2, "sound1e", 7, "arabb", 2, kAll),
      row(5, 3, "ritim3e", 7, "arabb", 1, kAll),
      row(5, 4, "ritim4e", 7, "arabb", 1, kAll),
      row(5, 5, "ritim5e", 7, "arabb", 1, kAll),
      row(5, 6, "ritim6e", 4, "arabb", 1, kAll),
      row(5, 7, "ritim7e", 4, kNoPicture, kNoSpeed, kKeepDisplays),
      row(5, 8, "ritim8e", 4, "rmn", 0.4, kAll),
      row(5, 9, "ritim9e", 4, "trrr", 2, kAll),
      row(5, 10, "ritim10e", 33, "kard", 2, kAll),
  };
  // Rhythm bank 6, the variation bank: slot N loops variation 2 of family N - 1.
  const std::pair<const char*, double> variation_bank[kSlots] = {
      {"ek_1", 2},   {"dorttt", 2}, {"darvaht", 0.5}, {"arabb", 2}, {"ek2", 2},
      {"sira", 0.5}, {"slowwa", 0.2}, {"hll", 3},     {"arabb", 2}, {"dorttt", 2}};
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto& [picture, speed] = variation_bank[slot - 1];
    t.push_back(row(kVariationBank, slot, variation(slot - 1, 2), 4, picture, speed, kVariation));
  }
  return t;
}

SoundHandle loop_of(const Instance& self) { return static_cast<SoundHandle>(self.get("carSound")); }

void create(World& w, Instance& self, const PlayingSlot& row) {
  Globals& g = globals(w);
  for (Step s : *row.steps) {
    switch (s) {
      case Step::BankDisplay: set_sprite_all(w, "banka_ekrani", "kenar", 0, 1); break;
      case Step::Accent: g.atak = row.accent; break;
      case Step::RhythmPicture: set_sprite_all(w, "o_ekran_ritims", *row.picture, 0, 1); break;
      case Step::Indicator: w.each("o_ritt", [&](Instance& r) { r.image_speed = *row.speed; }); break;
      case Step::ClearLights: w.destroy_all("sayi_isik"); break;
      case Step::PlaceLight: w.create("sayi_isik", self.x, self.y); break;
      case Step::Tempo: g.drv = 0; break;
      case Step::Pitch: self.var("pitch") = 1; break;
      case Step::AssetPitch: w.sound().set_asset_pitch(row.sound, self.get("pitch")); break;
      case Step::Start:
        self.var("carSound") = static_cast<double>(w.sound().play(row.sound, kLoopPriority, true));
        break;
      case Step::ClearSustained: w.destroy_all("Atakim2"); break;
      case Step::VariationLooks: show_variation_looks(w); break;
      case Step::Family: g.varvar = row.slot - 1; break;
    }
  }
}

// Every frame: the loop follows the tempo step; a step without a pitch leaves it as it was.
void step(World& w, Instance& self) {
  const std::optional<double> p = tempo_pitch(globals(w).drv);
  if (!p) return;
  self.var("pitch") = *p;
  w.sound().set_pitch(loop_of(self), *p);
}

}  // namespace

const std::vector<PlayingSlot>& playing_slots() {
  static const std::vector<PlayingSlot> table = make_table();
  return table;
}

void register_playing_slots(World& w) {
  for (const PlayingSlot& row : playing_slots()) {
    ObjectType& t = w.type(playing_name(row.slot, row.bank));
    t.sprite = "slot_calan";
    t.depth = kDepthControl;
    t.draw = draw_with_label(slot_label(row.slot));
    t.create = [&row](World& w, Instance& self) { create(w, self, row); };
    t.step = step;
  }

  // Displays without handlers of their own: they show what the rhythm controls set on them.
  define_look(w, "o_ekran_ritims", "o_ekran_ritims");
  define_look(w, "o_ritt", "o_ritt");
  define_look(w, "banka_ekrani", "banka_ekrani");

  // The selection light stands on the slot started last. It answers alarms 6 to 9, which the stop
  // button arms, with the fade-out of the system's other lights, so a stop clears it.
  ObjectType& light = define_look(w, "sayi_isik", "sayi_isik", kDepthLight);
  const double fade[] = {0.8, 0.6, 0.4};
  for (int k = 0; k < 3; ++k) light.alarm[6 + k] = [a = fade[k]](World&, Instance& self) { self.alpha = a; };
  light.alarm[9] = [](World& w, Instance& self) { w.destroy(self); };
}

}  // namespace dk::rhythm
