// One FluidSynth synthesizer that renders events into memory (fluid_synth_write_float, no audio
// driver). Not shared between threads. FluidSynth shares the loaded SoundFont samples between
// the synthesizers of a process, so a new one is quick to make while another lives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "assets/gen/audio_dsp.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace dk::audio {

struct MidiEvent {
  enum Type { On, Off, Bend };
  std::size_t at = 0;  // sample position
  Type type = On;
  int channel = 0;
  int key = 60;
  int value = 100;  // velocity, or the pitch-bend value 0..16383 (8192 = none)
};

class FluidEngine {
 public:
  explicit FluidEngine(const std::string& soundfont);
  ~FluidEngine();
  FluidEngine(const FluidEngine&) = delete;
  FluidEngine& operator=(const FluidEngine&) = delete;

  bool ok() const { return sfont_ >= 0; }
  const std::string& error() const { return error_; }

  // Selects a preset on a channel; falls back to bank 0 (or to the kit 0 of bank 128) when the
  // SoundFont lacks it. Returns false when not even the fallback exists.
  bool program(int channel, int bank, int preset);
  // How far the full pitch wheel bends, in semitones either way.
  void bend_range(int channel, int semitones);

  // Renders `length` samples (mono) from a clean state, with the events at their sample positions
  // (FluidSynth applies them at the start of its next 64-sample block). The same events give the
  // same samples whatever was rendered before.
  Signal render(std::vector<MidiEvent> events, std::size_t length);

 private:
  void create();
  void reset();

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int sfont_ = -1;
  std::size_t written_ = 0;  // samples rendered so far, for the block alignment
  std::string error_;
};

}  // namespace dk::audio
