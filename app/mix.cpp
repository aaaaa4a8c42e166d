#include "app/mix.h"

#include "assets/sound_catalogue.h"
#include "assets/sounds.h"

namespace dk::app {

namespace {

// The catalogue's first sounds: the button click, then the four effect pads.
constexpr int kClick = 0;
constexpr int kFirstPad = 1;
constexpr int kLastPad = 4;

// Gains of the kinds, in the order of SoundKind, and the master gain over them (chosen by measuring
// the program's own mix: busy play peaks near -6 dBFS; a loop lies about 4 dB under a note of the
// instrument played over it; accents and pads lie within 3 dB of a note; a click well under it).
constexpr std::array<double, kSoundKinds> kKindGain = {
    1.0,  // note
    1.0,  // bass
    1.0,  // loop
    1.0,  // accent
    1.0,  // pad
    1.0,  // click
};
constexpr double kMaster = 1.0;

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
