#include "assets/gen/fluid_engine.h"

#include "assets/gen/library_lock.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

namespace dk::audio {

namespace {

void quiet_log(int, const char*, void*) {}

void silence_fluid_log() {
  static std::once_flag once;
  std::call_once(once, [] {
    fluid_set_log_function(FLUID_WARN, quiet_log, nullptr);
    fluid_set_log_function(FLUID_INFO, quiet_log, nullptr);
    fluid_set_log_function(FLUID_DBG, quiet_log, nullptr);
  });
}

}  // namespace

FluidEngine::FluidEngine(const std::string& soundfont) {
  silence_fluid_log();
  {
    // Creating a synthesizer fills FluidSynth's global tables (interpolation, and dither from
    // rand()): one at a time, and never while espeak-ng speaks.
    std::lock_guard<std::mutex> lock(library_lock());
    create();
  }
  if (!synth_) return;
  fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_HIGHEST);
  fluid_synth_set_interp_method(synth_, 9, FLUID_INTERP_4THORDER);
  sfont_ = fluid_synth_sfload(synth_, soundfont.c_str(), 0);
  if (sfont_ < 0) error_ = "cannot load the SoundFont " + soundfont;
}

void FluidEngine::create() {
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", 44100.0);
  fluid_settings_setint(settings_, "synth.reverb.active", 0);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  fluid_settings_setint(settings_, "synth.polyphony", 256);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) error_ = "cannot create a FluidSynth synthesizer";
  // The best interpolation is set for the melodic channels; the drum channel keeps the default
  // fourth-order one, which its short, busy strokes do not need bettered.
}

FluidEngine::~FluidEngine() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool FluidEngine::program(int channel, int bank, int preset) {
  if (fluid_synth_program_select(synth_, channel, sfont_, bank, preset) == FLUID_OK) return true;
  if (bank == 128) return fluid_synth_program_select(synth_, channel, sfont_, 128, 0) == FLUID_OK;
  return fluid_synth_program_select(synth_, channel, sfont_, 0, preset) == FLUID_OK;
}

void FluidEngine::bend_range(int channel, int semitones) {
  fluid_synth_pitch_wheel_sens(synth_, channel, semitones);
}

void FluidEngine::reset() {
  for (int c = 0; c < 16; ++c) {
    fluid_synth_all_sounds_off(synth_, c);
    fluid_synth_pitch_bend(synth_, c, 8192);
  }
  // Render the killed voices away, and on to the end of FluidSynth's 64-sample block: it keeps
  // the rest of a block for the next call, so a render that did not start on a block would
  // place its events by what was rendered before it, and the same sound would differ from one
  // run to the next.
  const std::size_t n = 512 + (64 - written_ % 64) % 64;
  std::vector<float> l(n), r(n);
  fluid_synth_write_float(synth_, int(n), l.data(), 0, 1, r.data(), 0, 1);
  written_ += n;
}

Signal FluidEngine::render(std::vector<MidiEvent> events, std::size_t length) {
  std::stable_sort(events.begin(), events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) { return a.at < b.at; });
  Signal out(length, 0.0f);
  std::vector<float> l, r;
  std::size_t pos = 0;
  std::size_t next = 0;
  while (pos < length) {
    while (next < events.size() && events[next].at <= pos) {
      const MidiEvent& e = events[next++];
      switch (e.type) {
        case MidiEvent::On: fluid_synth_noteon(synth_, e.channel, e.key, e.value); break;
        case MidiEvent::Off: fluid_synth_noteoff(synth_, e.channel, e.key); break;
        case MidiEvent::Bend: fluid_synth_pitch_bend(synth_, e.channel, e.value); break;
      }
    }
    std::size_t until = next < events.size() ? std::min(length, events[next].at) : length;
    const std::size_t n = std::min<std::size_t>(until - pos, 4096);
    l.assign(n, 0.0f);
    r.assign(n, 0.0f);
    fluid_synth_write_float(synth_, int(n), l.data(), 0, 1, r.data(), 0, 1);
    for (std::size_t i = 0; i < n; ++i) out[pos + i] = 0.5f * (l[i] + r[i]);
    pos += n;
    written_ += n;
  }
  reset();
  return out;
}

}  // namespace dk::audio
