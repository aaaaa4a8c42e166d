// The families of objects of the keyboard, each registered by its own file.
#pragma once

#include <string>

#include "platform/world.h"

namespace dk::keyboard {

// Drawing depths: larger depths are drawn first. The key row lies under the do-re-mi panel; the
// selection lights lie over the buttons they mark.
inline constexpr int kDepthKeys = 20;
inline constexpr int kDepthPlate = 10;
inline constexpr int kDepthPanel = 5;
inline constexpr int kDepthControl = 0;
inline constexpr int kDepthLight = -5;

void register_key_controller(World& w);
void register_bend(World& w);
void register_letter_keys(World& w);
void register_instrument_buttons(World& w);
void register_sound_banks(World& w);
void register_test_keys(World& w);
void register_effect_pads(World& w);
void register_doremi_panel(World& w);

// Controls that share one picture draw it and then their own label (`etiket_s1` for `s1`) over it;
// an instance changed into a labelled type draws that type's label.
void add_label(ObjectType& t, const char* label);

// A fine-tune level -3 to 5 gives the pitch factor 1 + level / 100; any other value gives none.
bool level_factor(double level, double& factor);

}  // namespace dk::keyboard
