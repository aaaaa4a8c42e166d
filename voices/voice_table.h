// The voice-table mechanism, once for every table.
//
// A sound family is the thirteen sounds of one instrument, one per note key, with a stop list (none,
// or the family's own sounds) and whether a note's handle goes to the last-note handle `yanki`.
// A voice layer is an instrument number and the family it plays; a voice table is an ordered list
// of layers. Every frame a table takes its layers in order, skips those whose number is not `nota`,
// and for each note key that went down, in key order: stops the layer's stop list, starts the key's
// sound at priority 1 without looping, and stores the handle when the family keeps it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/world_fwd.h"

namespace dk::voices {

// The thirteen note keys in note order: low do, re, mi, fa, sol, la, si, high do, re, mi, fa, sol, la.
inline constexpr std::array<int, 13> kNoteKeys = {96, 37, 38, 40, 39, 97, 98, 99, 100, 101, 102, 103, 104};
// The order in which every layer answers its keys: high mi stands between low fa and low sol.
inline constexpr std::array<int, 13> kKeyOrder = {96, 37, 38, 40, 101, 39, 97, 98, 99, 100, 102, 103, 104};

struct Family {
  std::string name;                    // the family's low prefix (or `keman`)
  std::array<std::string, 13> sounds;  // in note order; "" where the family plays nothing
  std::vector<std::string> stop;       // stopped before each of its notes; empty for none
  bool keeps_handle = true;

  // The sound for a note key code, or "" when the family has none for it.
  const std::string& sound(int code) const;
};

struct Layer {
  int nota;
  const Family* family;
};

struct VoiceTable {
  std::string name;  // the object type that carries it
  std::vector<Layer> layers;
};

// One frame of a table: the steps above, against the platform's key state of this frame.
void run(World& w, const VoiceTable& table);

// The family catalogue, by family name (throws for an unknown name).
const Family& family(const std::string& name);
// Every family of the catalogue.
const std::vector<Family>& families();

// The five tables, by the name of the object type that carries them (throws for an unknown name).
const VoiceTable& table(const std::string& name);

}  // namespace dk::voices
