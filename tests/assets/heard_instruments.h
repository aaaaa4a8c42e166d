// What each note family is heard as, written down apart from the catalogue: the instrument, how
// it is played, which General MIDI presets can stand for it, and why its partials may disagree;
// and what each instrument button's label says it plays.
#pragma once

#include <string>
#include <vector>

namespace dk::test {

enum class Played { Blown, Bowed, Plucked, Struck };

struct HeardInstrument {
  std::string name;            // as the labels write it
  std::string also;            // another name a label may give it, or ""
  Played played;
  std::vector<int> programs;   // General MIDI programs (from 0) that may stand for it
  std::string partials_spread;  // why its partials do not agree on one pitch, or "" where they must
};

// Every instrument a family may sound as.
const std::vector<HeardInstrument>& heard_instruments();
const HeardInstrument& heard(const std::string& name);

// Each note family, by its low do, and the instrument it is heard as.
struct HeardFamily {
  std::string low_do;
  std::string instrument;
};
const std::vector<HeardFamily>& heard_families();

// The fifty instrument buttons: the family their number plays on the main table (of the
// mixed voices, layer 1 and layer 2) and the label they carry.
struct ButtonSound {
  std::string button;
  int number;
  std::string label;                 // the label's text, lines joined by a space
  std::vector<std::string> low_dos;  // the low do of each family the number plays
};
const std::vector<ButtonSound>& button_sounds();

}  // namespace dk::test
