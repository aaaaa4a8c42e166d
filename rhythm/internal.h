// What the object families of the rhythm accompaniment share: names, tables and the operations
// several of them perform (the slot reset, the stopped look, the variation buttons' looks).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/ladder.h"
#include "platform/world.h"

namespace dk::rhythm {

inline constexpr int kSlots = 10;
inline constexpr int kBanks = 6;        // rhythm banks 1 to 5 (buttons A to E) and 6, the variation bank
inline constexpr int kVariationBank = 6;
inline constexpr int kLoopPriority = 10;

// Drawing depths (larger is drawn first).
inline constexpr int kDepthControl = 0;
inline constexpr int kDepthLight = -10;     // glows over the controls they mark
inline constexpr int kDepthKnob = -20;      // the tempo selector over the tempo buttons it slides on
inline constexpr int kDepthPrompt = -200;   // the advertisement prompt over the whole screen
inline constexpr int kDepthPromptButton = -210;

// ---- rhythm slots ----
// The idle slot object of slot N is `aa_N_bos`, object number 37 + 7 (N - 1); its playing slot
// objects follow it in bank order: `aa_N`, `aa_Nb` .. `aa_Nf`.
int idle_number(int slot);
std::string idle_name(int slot);
std::string playing_name(int slot, int bank);
// The label every type of a slot draws over its picture.
std::string slot_label(int slot);

// Changes every playing slot object of the given banks back into its slot's idle slot object, in
// place and without events; `except_slot` (1 to 10) is left alone. Stops no sound.
void reset_slots(World& w, std::initializer_list<int> banks, int except_slot = 0);
void reset_all_slots(World& w);

// ---- tempo step ----
// Pitch factor of a tempo step, none for a step outside -3 to 5.
std::optional<double> tempo_pitch(int step);
// Picture of the tempo display for a step, none outside -3 to 3.
std::optional<std::string> tempo_picture(int step);

// ---- variation families ----
inline constexpr int kFamilies = 10;
inline constexpr int kNoFamily = -1;  // the start value: selects none
bool family_selected(int family);  // 0 to 9
// Variation k (1 to 3) of a family (0 to 9).
const std::string& variation(int family, int k);
// The thirty variation sounds.
const std::vector<std::string>& variation_sounds();
// The looks that a variation-bank start and the stop button give the three buttons: button 2 lit.
void show_variation_looks(World& w);

// ---- rhythm-bank buttons ----
struct BankButton {
  int bank;            // 1 to 5
  const char* closed;  // the form that is pressed
  const char* open;    // the form that marks the chosen bank
  const char* letter;  // its letter on the bank letter display
  const char* place;   // what stands in its place in variation mode
  const char* back;    // what the five-bank switch brings back in that place
};
const std::vector<BankButton>& bank_buttons();

// ---- the rhythm controls' stopped look ----
// The rhythm lamp white, the stop button `sprite21`, every selection light, bank light and
// sustained accent light gone, the rhythm indicator still.
void show_stopped_look(World& w);

// ---- accents ----
// The catalogue name of a sound known only by its number in the sound list.
std::string numbered_sound(int number);

// ---- one mechanism for every playing slot object ----
enum class Step {
  BankDisplay,     // `banka_ekrani` gets the empty picture
  Accent,          // the accent set becomes the rhythm's
  RhythmPicture,   // `o_ekran_ritims` gets the rhythm picture
  Indicator,       // `o_ritt` gets the indicator speed
  ClearLights,     // every `sayi_isik` destroyed
  PlaceLight,      // one `sayi_isik` created on the slot
  Tempo,           // the tempo step becomes 0
  Pitch,           // `pitch` becomes 1
  AssetPitch,      // the loop's asset pitch becomes 1
  Start,           // the loop starts at priority 10, looping; its handle kept in `carSound`
  ClearSustained,  // every `Atakim2` destroyed
  VariationLooks,  // the variation buttons' looks, button 2 lit
  Family,          // the variation family becomes slot - 1
};

struct PlayingSlot {
  int bank = 0;
  int slot = 0;
  std::string sound;                  // the loop
  int accent = 0;                     // the accent set it brings
  std::optional<std::string> picture; // shown on the rhythm display, or left as it is
  std::optional<double> speed;        // the rhythm indicator's animation speed, or left as it is
  const std::vector<Step>* steps = nullptr;  // the creation handler, in order
};
// All sixty, by bank and slot.
const std::vector<PlayingSlot>& playing_slots();

// ---- registration, one family of objects each (in this order: the slots first, for their
// fixed object numbers) ----
void register_slots(World& w);
void register_playing_slots(World& w);
void register_tempo(World& w);
void register_variations(World& w);
void register_bank_buttons(World& w);
void register_mode_switches(World& w);
void register_stop_and_lamp(World& w);
void register_accents(World& w);
void register_ad_gate(World& w);

}  // namespace dk::rhythm
