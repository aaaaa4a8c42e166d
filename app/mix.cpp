#include "app/mix.h"

#include <cmath>

#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "platform/sound.h"

namespace dk::app {

namespace {

// The catalogue's first sounds: the button click, then the four effect pads.
constexpr int kClick = 0;
constexpr int kFirstPad = 1;
constexpr int kLastPad = 4;

// Gains of the kinds, in the order of SoundKind, and the master gain over them (chosen by measuring
// the program's own mix: busy play peaks near -6 dBFS; a loop lies about 4 dB under a note of the
// instrument played over it; accents and pads lie within 3 dB of a note; a click well under it).
double from_db(double db) { return std::pow(10.0, db / 20); }

const std::array<double, kSoundKinds> kKindGain = {
    from_db(0),     // note
    from_db(0),     // bass
    from_db(-5.5),  // loop
    from_db(-3.5),  // accent
    from_db(-4),    // pad
    from_db(-2),    // click
};
const double kMaster = from_db(-5.5);

}  // namespace

SoundKind sound_kind(const std::string& name) {
  const int n = sound_number(name);
  if (n < 0) return SoundKind::Note;
  if (n == kClick) return SoundKind::Click;
  if (n >= kFirstPad && n <= kLastPad) return SoundKind::Pad;
  const snd::Entry& e = snd::catalogue()[static_cast<std::size_t>(n)];
  switch (e.kind()) {
    case snd::Kind::Note: return e.family == "bass" ? SoundKind::Bass : SoundKind::Note;
    case snd::Kind::Melody: return SoundKind::Note;
    case snd::Kind::Loop: return SoundKind::Loop;
    case snd::Kind::Hits:
    case snd::Kind::Speech: return SoundKind::Accent;
    case snd::Kind::Effect: return SoundKind::Pad;
  }
  return SoundKind::Note;
}

MixGains game_mix() {
  MixGains mix;
  mix.master = kMaster;
  mix.kind = kKindGain;
  for (const std::string& name : sound_names()) mix.kind_of.emplace(name, sound_kind(name));
  return mix;
}

}  // namespace dk::app
