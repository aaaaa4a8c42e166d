#include "rhythm/rhythm.h"

#include <utility>

#include "rhythm/internal.h"

namespace dk {

void register_rhythm(World& w) {
  using namespace rhythm;
  // The slots first: they take their fixed object numbers.
  register_slots(w);
  // Objects of the other subsystems that the rhythm controls address by name.
  const std::pair<const char*, const char*> others[] = {
      {"yazilari_doremi", "the rhythm slots and the stop button"},
      {"o_tan3", "the variation switch"},
      {"o_tan5", "the variation buttons"},
      {"o_tan6", "the variation buttons"},
      {"o_cd", "the stop button"},
  };
  for (const auto& [name, where] : others) w.refer(name, where);
  register_playing_slots(w);
  register_tempo(w);
  register_variations(w);
  register_bank_buttons(w);
  register_mode_switches(w);
  register_stop_and_lamp(w);
  register_accents(w);
  register_ad_gate(w);
}

}  // namespace dk
