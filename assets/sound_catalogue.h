// How every sound of the catalogue is made: the data behind assets/sounds.h, read by the
// generator (assets/gen/) that renders it and by the tests that check the rendered files.
// The program itself needs only assets/sounds.h.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dk::snd {

inline constexpr int kRate = 44100;  // every rendered sound, mono

// ---- Instruments (pitched notes from the General MIDI SoundFonts) ----

// The SoundFonts the notes and drums are rendered from: both General MIDI, both Debian's. Their
// samples are often the same; where they differ, each instrument takes the one that sounds
// nearer its instrument and apart from the others.
enum class Font {
  FluidR3,    // FluidR3_GM.sf2 (fluid-soundfont-gm)
  MuseScore,  // MuseScore_General.sf3 (musescore-general-soundfont-small)
};
inline constexpr int kFonts = 2;

enum class Articulation {
  Pluck,    // plucked or struck: one attack that dies away
  Sustain,  // blown or bowed: held for `hold` seconds, then released
  Tremolo,  // repeated plucks for `hold` seconds, then let ring
};

// How the generator finds the pitch it tunes a note by.
enum class Tuning {
  Partials,  // the median of its partials' fundamentals; where they disagree (a vibrato, a
             // chorus, a musette's reeds), its pitch over short windows through its steady part
  Lowest,    // its lowest partial: a stiff string's upper partials lie ever sharper, a drum's
             // modes are not harmonic, and the note is that of the lowest (the principal mode)
};

// A peaking filter of the instrument's voicing: what sets a preset nearer its instrument (a
// kemençe's nasal ring over a violin's sample) and apart from its neighbours.
struct Tone {
  double hz = 1000;
  double db = 0;
  double q = 1;
  double times = 0;  // when above 0, at this multiple of each note's pitch in place of `hz` (a drum's mode)
};

struct Instrument {
  std::string id;    // the family's name in the catalogue, e.g. "kanun"
  std::string name;  // the instrument a player hears, as the buttons name it ("Kanun")
  std::string what;  // the sound, and the SoundFont preset that plays it
  Font font = Font::FluidR3;
  int bank = 0;  // SoundFont bank and program (General MIDI numbering from 0)
  int program = 0;
  Articulation articulation = Articulation::Pluck;
  double length = 3.0;  // seconds of every note
  double hold = 3.0;    // seconds the key is held (Sustain, Tremolo); a pluck is let go at
                        // `hold` when it is shorter than `length`, else it rings to the end
  int velocity = 100;
  double reverb = 0.2;  // wet level of the generator's room
  double level_db = 0;  // loudness against the other instruments (the bass lies under them)
  std::vector<Tone> tone;
  // Notes played from another key of the preset, bent to their pitch: where a preset's sample
  // for a note is unfit (the shamisen's G4 to B4 sample sounds mostly its octave).
  std::vector<std::pair<int, int>> remap;  // (note, key played)
  Tuning tuning = Tuning::Partials;
  double strokes_per_second = 13;  // of a tremolo

  bool blown_or_bowed() const { return articulation == Articulation::Sustain; }
};

// ---- Rhythms (drum patterns on the SoundFont's percussion kit) ----

// One line of a pattern. `steps` has one character per step: '.' rest, 'o' ghost note, 'x' hit,
// 'X' accent, 'r' roll (three quick strokes), 'f' flam; '|' separates bars and is skipped.
// The line plays at the groove's levels >= `level`; with `every` > 0 it plays only in bar
// `at` of every `every` bars (a fill in the last bar of four, a crash on the first), otherwise
// it repeats through the loop.
struct Lane {
  int level = 1;
  char role = 'D';
  std::string steps;
  int every = 0;
  int at = 0;
};

// Drum roles of the lanes. The Turkish ones are the generator's own synthesis:
//   D düm, T tek, K ka (the darbuka's strokes, on the darbuka of the loop's voicing),
//   B davul (its tokmak on the big head), S çubuk (the thin stick on the other head),
//   M def (frame drum with jingles), Z zil (finger cymbals), Q kaşık (wooden spoons);
// the others come from the SoundFont's kit:
//   N snare, C clap, H closed hat, O open hat, Y ride, E ride bell, X crash,
//   F low tom, L mid tom, U high tom, V maracas, A agogo
// A step is a sixteenth note; a bar of 4/4 has 16 steps, of 9/8 18, of 7/8 14.
struct Groove {
  std::string id;
  std::string picture;  // the rhythm picture that names it (ctll, hll, anks ...)
  std::string what;     // the rhythm, in words
  int steps_per_bar = 16;
  std::vector<Lane> lanes;
};

// The darbuka a loop plays: a large one, deep; a small one, high; a copper one, ringing.
enum class Voicing { Large, Small, Copper };

struct LoopSpec {
  const Groove* groove = nullptr;
  int level = 1;     // 1 plain, 2 busier, 3 busier with fills
  double bpm = 100;  // quarter notes (four steps) a minute; a step is a whole number of samples
  int bars = 4;
  Voicing voicing = Voicing::Large;
  int kit = 0;  // drum kit program in bank 128 (0 Standard, 8 Room, 16 Power, 32 Jazz, 40 Brush)
  int seed = 1;
};

// ---- One-shot hits, speech, synthesised effects, melodies ----

struct Hit {
  double time = 0;  // seconds
  int key = 36;     // General MIDI percussion key, or 0 for a stroke of `role`
  int velocity = 100;
  char role = 0;    // a synthesised drum role of the lanes (D, T, K, B, S, M, Z, Q)
  Voicing voicing = Voicing::Large;  // the darbuka of a D, T or K
};

struct HitsSpec {
  int kit = 0;
  std::vector<Hit> hits;
};

// Spoken or shouted by espeak-ng through its library. Each layer is one more voice of a crowd:
// a pitch and a delay.
struct SpeechLayer {
  int pitch = 50;  // espeak-ng pitch 0..99
  double delay = 0;
  double gain = 1;
  std::string variant;  // espeak-ng voice variant ("m3", "f2" ...), empty for the plain voice
};

struct SpeechSpec {
  std::string text;
  std::string voice = "tr";
  int rate = 175;   // words a minute
  int range = 60;   // pitch range 0..99
  std::vector<SpeechLayer> layers;
};

enum class EffectType { Click, Whistle, Ululation, FingerCymbals };

struct EffectSpec {
  EffectType type = EffectType::Click;
};

struct MelodyNote {
  int midi = 60;
  double beat = 0;
  double beats = 1;
  int velocity = 100;
};

struct MelodySpec {
  const Instrument* instrument = nullptr;
  double bpm = 120;
  std::vector<MelodyNote> notes;
};

struct NoteSpec {
  const Instrument* instrument = nullptr;
  int midi = 60;  // the note the name ends in: low do..si C4..B4, high do..la C5..A5, bass C2..C3
};

using Recipe = std::variant<NoteSpec, LoopSpec, HitsSpec, SpeechSpec, EffectSpec, MelodySpec>;

// In the order of Recipe's alternatives.
enum class Kind { Note, Loop, Hits, Speech, Effect, Melody };

struct Entry {
  std::string name;
  std::string family;  // notes: the instrument's id; otherwise the kind of sound
  Recipe recipe;
  std::size_t samples = 0;  // exact length at kRate

  Kind kind() const { return Kind(recipe.index()); }
  double seconds() const { return double(samples) / kRate; }
  bool pitched() const { return kind() == Kind::Note; }
  bool loops() const { return kind() == Kind::Loop; }
};

// Samples of one step and of one bar of a loop (whole numbers, so a loop is exactly its bars).
std::size_t step_samples(const LoopSpec& loop);
std::size_t bar_samples(const LoopSpec& loop);

// Every sound in sound-list order: a sound's number is its index.
const std::vector<Entry>& catalogue();

// Every instrument and groove the catalogue uses.
const std::vector<Instrument>& instruments();
const std::vector<Groove>& grooves();

}  // namespace dk::snd
