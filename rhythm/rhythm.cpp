#include "rhythm/rhythm.h"

#include "rhythm/internal.h"

namespace dk {

namespace rhythm {

}  // namespace rhythm

void register_rhythm(World& w) {
  using namespace rhythm;
  // The slots first: they take their fixed object numbers.
  register_slots(w);
  // Objects of the other subsystems that the rhythm controls address by name.
  for (const char* other : {"yazilari_doremi", "o_tan3", "o_tan5", "o_tan6", "o_cd"}) w.define(other);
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
