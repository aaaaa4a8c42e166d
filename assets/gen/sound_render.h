// Renders the sound catalogue (assets/sound_catalogue.h): every entry into
// OUT/sounds/NAME.ogg (44.1 kHz, mono, Ogg Vorbis) and the list of names with their lengths in
// seconds into OUT/sounds.txt, in parallel over the machine's cores.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/gen/audio_dsp.h"
#include "assets/sound_catalogue.h"
#include "platform/renderer.h"

namespace dk::audio {
class FluidEngine;
}

namespace dk::snd {

// The levels every rendered sound is brought to.
inline constexpr double kNoteLufs = -20;        // the loudest 400 ms of a note (plus its
                                                // instrument's level: the bass lies under)
inline constexpr double kClickUnderNotesDb = 18;  // the button click, under a note: so far that
                                                  // even the clicks of four buttons created
                                                  // together stay well under one
inline constexpr double kLoopLoudnessDb = -20;  // RMS of a whole loop
inline constexpr double kCeilingDb = -2;        // peak before encoding
inline constexpr double kFilePeakDb = -1.2;     // highest peak accepted after decoding

// Where a note is tuned: 0.15 to 0.65 s after its onset, past the attack, while it sounds fully.
inline constexpr double kTuneFrom = 0.15;
inline constexpr double kTuneTo = 0.65;
// Partials whose fundamentals spread wider than this are no single tone in the tuning range; such
// a note is tuned by its pitch over short windows through its steady part (until its key is let
// go, 0.1 s before; a pluck's is the tuning range).
inline constexpr double kPartialsAgreeCents = 12;
// A held note keeps its pitch through its held part: every stretch of kStretch seconds (one each
// kDriftStep) within kDriftCents of its note, where bending it along can make it so.
inline constexpr double kStretch = 0.4;
inline constexpr double kDriftStep = 0.1;
inline constexpr double kDriftCents = 3;
// A struck drum's pitch glides fast after the stroke: it is bent back in finer steps, over more
// tries.
inline constexpr double kDrumBendStep = 0.05;
inline constexpr int kDrumDriftTries = 10;
// A drum's principal mode may be split in two, this far apart: a drum whose first stretch stays
// more than kSplitModeDriftCents off when tuned by the one is tuned by the other too.
inline constexpr double kSplitModeCents = 50;
inline constexpr double kSplitModeDriftCents = 10;

struct RenderOptions {
  std::string soundfonts[kFonts];  // by Font
  std::string out_dir;            // receives sounds/NAME.ogg and sounds.txt
  int jobs = 0;                   // rendering threads; 0 for one per core
  std::vector<std::string> only;  // when not empty, just these sounds (and no sounds.txt)
  bool verbose = false;           // report every sound's time and every note's tuning
};

struct RenderReport {
  int rendered = 0;
  std::size_t bytes = 0;
  double seconds = 0;
  int threads = 0;
  std::vector<std::string> warnings;  // and, when verbose, the reports
  std::vector<std::string> errors;
};

RenderReport render_catalogue(const RenderOptions& options);

// The raw utterances of the catalogue's speech, by speech_key(). espeak-ng carries state from
// one utterance to the next that no call resets (its pitch flutter, for one), so the speech is
// always spoken in one order, from a fresh library: every utterance of the catalogue, in
// catalogue order, on one thread, before any sound is rendered.
using SpeechRecordings = std::map<std::string, audio::Signal>;
std::string speech_key(const SpeechSpec& speech, const SpeechLayer& layer);
// Fills `out`; returns false with `error` set when espeak-ng fails.
bool record_speech(SpeechRecordings& out, std::string* error);

// Renders one entry into memory exactly as it is encoded. One renderer per thread.
class Renderer {
 public:
  // With `verbose`, every note reports how it was tuned.
  explicit Renderer(const std::string (&soundfonts)[kFonts], bool verbose = false);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // `notes` receives warnings (a note that could not be tuned, a speech longer than its entry).
  audio::Signal render(const Entry& entry, std::vector<std::string>* notes);

  // Speech comes from these recordings when given (else espeak-ng speaks on the spot).
  void use_speech(const SpeechRecordings* recordings) { speech_ = recordings; }

 private:
  audio::FluidEngine& fluid(Font font);
  audio::Signal note(const Entry& e, const NoteSpec& n, std::vector<std::string>* notes);
  // `drift`, when given, adds its cents to the bend every `drift_step` seconds from the start.
  audio::Signal note_once(const Entry& e, const Instrument& in, int key, double bend_cents,
                          const std::vector<double>* drift = nullptr, double drift_step = kDriftStep);
  audio::Signal loop(const Entry& e, const LoopSpec& l);
  audio::Signal hits(const Entry& e, const HitsSpec& h);
  audio::Signal speech(const Entry& e, const SpeechSpec& sp, std::vector<std::string>* notes);
  audio::Signal effect(const Entry& e, const EffectSpec& fx);
  audio::Signal melody(const Entry& e, const MelodySpec& m);

  std::string soundfonts_[kFonts];
  bool verbose_ = false;
  const SpeechRecordings* speech_ = nullptr;
  std::unique_ptr<audio::FluidEngine> fluid_[kFonts];
};

}  // namespace dk::snd
