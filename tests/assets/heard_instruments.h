// What each note family is heard as, written down apart from the catalogue: the instrument, how
// it is played, which General MIDI presets can stand for it, and why its partials may disagree
// (and how its pitch is heard then); what each instrument button's label says it plays; and
// where a note sounds steadily, by how long the catalogue holds it.
#pragma once

#include <string>
#include <vector>

#include "assets/sound_catalogue.h"

namespace dk::test {

enum class Played { Blown, Bowed, Plucked, Struck };

// How a note's pitch is heard where its partials disagree over the tuning range.
enum class Spread {
  None,    // they must agree
  Swings,  // its pitch moves (a vibrato, a chorus, a musette's beating reeds, a tremolo's
           // strokes): the median of a short-window pitch track through its steady part
  Stiff,   // a stiff string's partials lie ever sharper: the fundamental of their fit
  Drum,    // a drum's modes are not harmonic: its principal mode, and no octave by its period
};

struct HeardInstrument {
  std::string name;            // as the labels write it
  std::string also;            // another name a label may give it, or ""
  Played played;
  std::vector<int> programs;   // General MIDI programs (from 0) that may stand for it
  Spread spread = Spread::None;
  std::string partials_spread;  // why its partials disagree, as measured, or "" where they must agree
};

// The steady part of a note, in seconds after its onset: past the attack, until 0.1 s before its
// key is let go (held or restruck notes), or its first half second (a pluck).
struct Steady {
  double from = 0, to = 0;
};
Steady steady_part(const snd::Instrument& in);

// Every instrument a family may sound as.
const std::vector<HeardInstrument>& heard_instruments();
const HeardInstrument& heard(const std::string& name);

// Each note family, by its low do, and the instrument it is heard as.
struct HeardFamily {
  std::string low_do;
  std::string instrument;
};
const std::vector<HeardFamily>& heard_families();

// How a family's partials may disagree and why: as its instrument's, but for the families played
// as a tremolo, restruck many times a second.
struct HowSpread {
  Spread spread = Spread::None;
  std::string why;
};
HowSpread how_spread(const HeardFamily& f);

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
