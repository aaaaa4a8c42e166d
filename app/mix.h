// The program's mix: the kind of every sound of the catalogue and the gain of each kind.
#pragma once

#include "platform/sound.h"

namespace dk::app {

// The kind of a catalogue sound: a note (of an instrument, or the exit screen's song), a bass
// note, a rhythm loop, an accent, an effect pad or the button click.
SoundKind sound_kind(const std::string& name);

// The gains the program's sounds play at.
MixGains game_mix();

}  // namespace dk::app
