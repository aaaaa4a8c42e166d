#include "assets/gen/sound_render.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "assets/gen/audio_analysis.h"
#include "assets/gen/audio_file.h"
#include "assets/gen/fluid_engine.h"
#include "assets/gen/percussion.h"
#include "assets/gen/speech.h"
#include "assets/gen/synth_effects.h"
#include "platform/renderer.h"

namespace dk::snd {

using audio::MidiEvent;
using audio::Signal;

namespace {

constexpr double kQuality = 0.4;  // libsndfile's Vorbis quality, 0..1
constexpr int kDrums = 9;         // the General MIDI percussion channel

std::size_t at(double seconds) { return std::size_t(std::llround(std::max(0.0, seconds) * kRate)); }

template <class... F>
struct Visitor : F... {
  using F::operator()...;
};

// Deterministic variation for the loops' velocities.
struct Random {
  std::uint64_t state;
  explicit Random(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  int between(int lo, int hi) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t v = state * 0x2545F4914F6CDD1Dull;
    return lo + int((v >> 33) % std::uint64_t(hi - lo + 1));
  }
};

// The SoundFont kit's key of a role that the generator does not synthesise.
int drum_key(char role) {
  switch (role) {
    case 'N': return 38;
    case 'C': return 39;
    case 'H': return 42;
    case 'O': return 46;
    case 'Y': return 51;
    case 'E': return 53;
    case 'X': return 49;
    case 'F': return 41;
    case 'L': return 45;
    case 'U': return 48;
    case 'V': return 70;
    case 'A': return 67;
  }
  throw std::logic_error(std::string("no drum role ") + role);
}

// Synthesised strokes, each made once per loop or accent and then laid down wherever it plays.
class Strokes {
 public:
  const Signal& get(char role, Voicing v, int velocity, std::uint32_t variant) {
    const auto key = std::make_tuple(role, int(v), velocity, variant);
    auto it = made_.find(key);
    if (it == made_.end()) it = made_.emplace(key, audio::percussion_stroke(role, v, velocity, variant, kRate)).first;
    return it->second;
  }

 private:
  std::map<std::tuple<char, int, int, std::uint32_t>, Signal> made_;
};

std::string bar_steps(const std::string& steps) {
  std::string s;
  for (char c : steps)
    if (c != '|') s += c;
  return s;
}

// The largest step between neighbouring samples in a sound's first millisecond, the first from
// silence.
double first_millisecond_step(const Signal& s) {
  double prev = 0, step = 0;
  for (std::size_t i = 0; i < std::min(s.size(), at(0.001)); ++i) {
    step = std::max(step, std::fabs(double(s[i]) - prev));
    prev = s[i];
  }
  return step;
}

// After the levels are set: the sound starts from silence a moment before it first reaches
// -37 dBFS, that moment faded in, however slowly it swells (a flute's breath, a bowed string), so
// that even after lossy encoding it is above -40 dBFS within a few milliseconds. The moment is
// 1.5 ms, longer where a sharp attack would still step by more than 0.008 in the first
// millisecond (a click); a sound already loud at its first sample starts later by it, its end
// faded again. The length stays.
void start_at_onset(Signal& s) {
  const std::size_t n = s.size();
  const std::size_t onset = audio::first_above(s, audio::from_db(-37));
  if (onset == n) return;
  Signal tried;
  std::size_t pre = 0;
  for (double seconds : {0.0015, 0.0025, 0.0035}) {
    pre = at(seconds);
    tried.assign(pre > onset ? pre - onset : 0, 0.0f);
    tried.insert(tried.end(), s.begin() + std::ptrdiff_t(onset > pre ? onset - pre : 0), s.end());
    audio::fade_in(tried, pre);
    tried.resize(n, 0.0f);
    if (first_millisecond_step(tried) <= 0.008) break;
  }
  if (pre > onset) audio::fade_out(tried, at(0.005));
  s = std::move(tried);
}

void finish_loop(Signal& s, std::size_t length) {
  audio::wrap_tail(s, length);
  audio::normalise(s, 0, length, kLoopLoudnessDb, kCeilingDb);
}

}  // namespace

Renderer::Renderer(const std::string (&soundfonts)[kFonts], bool verbose) : verbose_(verbose) {
  for (int f = 0; f < kFonts; ++f) soundfonts_[f] = soundfonts[f];
}
Renderer::~Renderer() = default;

audio::FluidEngine& Renderer::fluid(Font font) {
  auto& engine = fluid_[int(font)];
  if (!engine) {
    engine = std::make_unique<audio::FluidEngine>(soundfonts_[int(font)]);
    if (!engine->ok()) throw std::runtime_error(engine->error());
  }
  return *engine;
}

Signal Renderer::render(const Entry& entry, std::vector<std::string>* notes) {
  // A fresh synthesizer for every sound: one that has rendered other sounds keeps traces of
  // them, and the sounds would depend on which thread rendered what before.
  for (auto& engine : fluid_) engine.reset();
  return std::visit(Visitor{
                        [&](const NoteSpec& n) { return note(entry, n, notes); },
                        [&](const LoopSpec& l) { return loop(entry, l); },
                        [&](const HitsSpec& h) { return hits(entry, h); },
                        [&](const SpeechSpec& s) { return speech(entry, s, notes); },
                        [&](const EffectSpec& f) { return effect(entry, f); },
                        [&](const MelodySpec& m) { return melody(entry, m); },
                    },
                    entry.recipe);
}

Signal Renderer::note_once(const Entry& e, const Instrument& in, int key, double bend_cents,
                           const std::vector<double>* drift, double drift_step) {
  audio::FluidEngine& fe = fluid(in.font);
  if (!fe.program(0, in.bank, in.program))
    throw std::runtime_error("the SoundFont has no preset for " + in.id);
  fe.bend_range(0, 12);
  auto bend_value = [](double cents) { return std::clamp(int(std::lround(8192 + cents / 1200.0 * 8192)), 0, 16383); };
  const std::size_t length = e.samples + at(0.5);
  std::vector<MidiEvent> ev;
  ev.push_back({0, MidiEvent::Bend, 0, key, bend_value(bend_cents + (drift && !drift->empty() ? drift->front() : 0))});
  if (drift)
    for (std::size_t i = 1; i < drift->size(); ++i)
      ev.push_back({at(double(i) * drift_step), MidiEvent::Bend, 0, key, bend_value(bend_cents + (*drift)[i])});
  ev.push_back({0, MidiEvent::On, 0, key, in.velocity});
  switch (in.articulation) {
    case Articulation::Pluck:  // rings to the end, or is damped
      if (in.hold < in.length) ev.push_back({at(in.hold), MidiEvent::Off, 0, key, 0});
      break;
    case Articulation::Sustain: ev.push_back({at(in.hold), MidiEvent::Off, 0, key, 0}); break;
    case Articulation::Tremolo: {
      // Plucks `strokes_per_second`, the pick alternating, then the last one rings.
      const double every = 1.0 / in.strokes_per_second;
      int n = 1;
      for (double t = every; t < in.hold; t += every, ++n) {
        ev.push_back({at(t), MidiEvent::Off, 0, key, 0});
        ev.push_back({at(t), MidiEvent::On, 0, key, in.velocity - (n % 2 ? 16 : 0)});
      }
      break;
    }
  }
  Signal s = fe.render(std::move(ev), length);
  audio::trim_leading(s, -50, 22);
  const double note_hz = audio::midi_hz(std::get<NoteSpec>(e.recipe).midi);
  for (const Tone& t : in.tone) audio::peaking(s, kRate, t.times > 0 ? t.times * note_hz : t.hz, t.db, t.q);
  audio::add_reverb(s, kRate, 0.5, 0.35, in.reverb, 0);
  audio::fit_length(s, e.samples, at(in.articulation == Articulation::Pluck ? 0.4 : 0.2));
  return s;
}

namespace {

// The pitch of a restruck note: the median of its partials in each stroke (from 5 ms after it
// to 5 ms before the next; the render starts at its first), over the strokes from the tuning
// range's start until the key is let go.
double strokes_pitch(const Signal& s, const Instrument& in, double target) {
  std::vector<double> found;
  const double every = 1.0 / in.strokes_per_second;
  for (double t = 0; t + every <= in.hold; t += every) {
    if (t < kTuneFrom) continue;
    const audio::PartialsPitch p =
        audio::pitch_by_partials(s, kRate, at(t + 0.005), at(t + every - 0.005), target);
    if (p.hz > 0) found.push_back(p.hz);
  }
  if (found.empty()) return 0;
  std::sort(found.begin(), found.end());
  const std::size_t m = found.size();
  return m % 2 ? found[m / 2] : 0.5 * (found[m / 2 - 1] + found[m / 2]);
}

// Where a note's pitch is followed for drift: stretches of `length` seconds, one each kDriftStep
// over [from, to), measured by their periods or by their lowest partial; the note is bent back
// every `bend_step`.
struct Stretches {
  double from = kTuneFrom, to = 0, length = kStretch;
  bool lowest = false;
  double bend_step = kDriftStep;
};

// The error in cents of every stretch; each at its stretch's middle, in seconds.
std::vector<std::pair<double, double>> stretch_errors(const Signal& s, double target, const Stretches& st) {
  std::vector<std::pair<double, double>> out;
  for (double t = st.from; t + st.length <= st.to + 1e-9; t += kDriftStep) {
    const std::size_t b = at(t), e = at(t + st.length);
    const double hz = st.lowest ? audio::pitch_by_partials(s, kRate, b, e, target).each_hz[0]
                                : audio::pitch_by_periods(s, kRate, b, e, target).hz;
    if (hz > 0) out.push_back({t + st.length / 2, audio::cents(hz, target)});
  }
  return out;
}

double worst_error(const std::vector<std::pair<double, double>>& errors) {
  double worst = 0;
  for (const auto& [t, c] : errors) worst = std::max(worst, std::fabs(c));
  return worst;
}

// Adds to `drift` (cents every `step` seconds) `gain` times the bend that undoes `errors`: through the
// stretches' middles, straight between them, held before the first and after the last.
void counter(std::vector<double>& drift, double step, const std::vector<std::pair<double, double>>& errors,
             double gain) {
  for (std::size_t i = 0; i < drift.size(); ++i) {
    const double t = double(i) * step;
    double c = errors.front().second;
    if (t >= errors.back().first) c = errors.back().second;
    else
      for (std::size_t k = 1; k < errors.size(); ++k)
        if (t < errors[k].first) {
          if (t > errors[k - 1].first) {
            const double x = (t - errors[k - 1].first) / (errors[k].first - errors[k - 1].first);
            c = errors[k - 1].second + x * (errors[k].second - errors[k - 1].second);
          }
          break;
        }
    drift[i] -= gain * c;
  }
}

}  // namespace

Signal Renderer::note(const Entry& e, const NoteSpec& n, std::vector<std::string>* notes) {
  const Instrument& in = *n.instrument;
  int key = n.midi;
  for (const auto& [note, played] : in.remap)
    if (note == n.midi) key = played;
  const double target = audio::midi_hz(n.midi);
  // Render, measure its pitch, and render again bent by the error until it is in tune: the
  // SoundFonts' samples are off by up to 30 cents in places. The rendered note starts at its
  // onset (trim_leading), so the tuning range is counted from its start. The best of up to five
  // renders stays (a vibrato or a chorus moves the measure a little from one bend to the next).
  // How it is measured is settled on the first render: by its lowest partial, by the median of
  // its partials, or, where those disagree (a vibrato, a chorus: no single tone in one long
  // window), by its pitch over short windows through its steady part. A restruck note is
  // measured stroke by stroke: over many strokes its spectrum is a comb of their rate rather
  // than its partials.
  enum class By { Partials, Lowest, Periods, Strokes };
  By by = in.tuning == Tuning::Lowest                 ? By::Lowest
          : in.articulation == Articulation::Tremolo ? By::Strokes
                                                      : By::Partials;
  const double steady_to = in.articulation == Articulation::Pluck ? kTuneTo : std::max(kTuneTo, in.hold - 0.1);
  // One way of tuning it, from a first bend: the render kept, its measure, its error and its bend.
  struct Tuned {
    Signal s;
    audio::PartialsPitch p;
    double error = 1e9, bend = 0;
  };
  auto tune = [&](double bend, double within_cents) {
    Tuned best;
    best.bend = bend;
    for (int attempt = 0; attempt < 5 && std::fabs(best.error) >= 1; ++attempt) {
      Signal tried = note_once(e, in, key, bend);
      const audio::PartialsPitch q =
          audio::pitch_by_partials(tried, kRate, at(kTuneFrom), at(kTuneTo), target, within_cents);
      if (q.hz <= 0) break;
      if (attempt == 0 && by == By::Partials && q.spread_cents > kPartialsAgreeCents) by = By::Periods;
      double hz = q.hz;
      if (by == By::Lowest && q.each_hz[0] > 0) hz = q.each_hz[0];
      if (by == By::Periods) hz = audio::pitch_by_periods(tried, kRate, at(kTuneFrom), at(steady_to), target).hz;
      if (by == By::Strokes) hz = strokes_pitch(tried, in, target);
      if (hz <= 0) break;
      const double off = audio::cents(hz, target);
      if (std::fabs(off) < std::fabs(best.error)) best = {std::move(tried), q, off, bend};
      bend -= off;
    }
    if (best.s.empty()) best.s = note_once(e, in, key, bend);
    return best;
  };
  // A held note keeps its pitch: the loops of some presets' samples lie off their attacks (a
  // flute's goes flat as it is held), and a drum's principal mode sags as it rings. Where its
  // stretches drift (through a held note's held part; from 0.12 to 0.8 s of a note tuned by its
  // lowest partial), the note is bent back along them until none is more than kDriftCents off;
  // the best of five tries stays. Returns the stretches' errors left.
  Stretches followed;
  if (in.articulation == Articulation::Sustain && by != By::Lowest) followed.to = steady_to;
  if (in.articulation == Articulation::Pluck && by == By::Lowest)
    followed = {0.12, std::min(e.seconds(), 0.8), 0.2, true, kDrumBendStep};
  auto follow = [&](Tuned& t) {
    if (followed.to <= 0 || t.s.empty()) return std::vector<std::pair<double, double>>{};
    auto errors = stretch_errors(t.s, target, followed);
    std::vector<double> drift(std::size_t(std::ceil(double(e.samples) / kRate / followed.bend_step)) + 1, 0.0);
    const int tries = followed.lowest ? kDrumDriftTries : 5;
    // A drum's pitch moves within its stretches: bent back part of the way, try by try, and half
    // as far again from the best so far where a try is no better.
    double gain = followed.lowest ? 0.6 : 1.0;
    for (int attempt = 0; attempt < tries && !errors.empty() && worst_error(errors) > kDriftCents; ++attempt) {
      std::vector<double> next = drift;
      counter(next, followed.bend_step, errors, gain);
      Signal tried = note_once(e, in, key, t.bend, &next, followed.bend_step);
      auto found = stretch_errors(tried, target, followed);
      if (found.empty() || worst_error(found) >= worst_error(errors)) {
        if (!followed.lowest) break;
        gain *= 0.5;
        continue;
      }
      t.s = std::move(tried);
      errors = std::move(found);
      drift = std::move(next);
    }
    return errors;
  };
  Tuned tuned = tune(100.0 * (n.midi - key), 50);
  const auto errors = follow(tuned);
  // A drum's principal mode can be split in two, about kSplitModeCents apart, the one louder as
  // it is struck and the other as it rings: tuned by the one, the stretch after the stroke stays
  // off however it is bent. Where it does, the note is tuned by the mode either side as well
  // (looked for no further than half the split from its note), and the best of them kept.
  if (followed.lowest && !errors.empty() && std::fabs(errors.front().second) > kSplitModeDriftCents) {
    double least = worst_error(errors);
    const double first_bend = tuned.bend;
    for (double other : {kSplitModeCents, -kSplitModeCents}) {
      Tuned split = tune(first_bend + other, kSplitModeCents / 2);
      const auto left = follow(split);
      if (std::fabs(split.error) < 1 && !left.empty() && worst_error(left) < least) {
        least = worst_error(left);
        tuned = std::move(split);
      }
    }
  }
  Signal s = std::move(tuned.s);
  const audio::PartialsPitch& p = tuned.p;
  const double error = tuned.error;
  if (notes && (std::fabs(error) > 3 || verbose_)) {
    static const char* const kBy[] = {"the median of its partials", "its lowest partial", "its periods",
                                      "its strokes' partials"};
    std::ostringstream o;
    o.precision(2);
    o << std::fixed << e.name << ": " << (std::fabs(error) > 3 ? "tuned only to " : "tuned to ") << error
      << " cents of its note by " << kBy[int(by)] << "; its " << p.partials << " partials spread "
      << p.spread_cents << " cents";
    notes->push_back(o.str());
  }
  // A blown or bowed note is there within a few tens of milliseconds, a plucked one at once.
  audio::lift_attack(s, kRate, in.blown_or_bowed() ? 0.04 : 0.006, in.blown_or_bowed() ? in.hold : 0);
  audio::set_loudness(s, kRate, kNoteLufs + in.level_db, kCeilingDb);
  start_at_onset(s);
  return s;
}

Signal Renderer::loop(const Entry& e, const LoopSpec& l) {
  // The kit parts come from the FluidR3 kits (the kit numbers are theirs).
  audio::FluidEngine& fe = fluid(Font::FluidR3);
  fe.program(kDrums, 128, l.kit);
  const Groove& g = *l.groove;
  const std::size_t step = step_samples(l);
  const std::size_t length = e.samples;
  const long spb = g.steps_per_bar;
  Random rnd(std::uint64_t(l.seed));
  std::vector<MidiEvent> ev;
  Strokes made;
  Signal played;  // the synthesised strokes
  auto stroke = [&](long pos, char role, int velocity) {
    if (pos < 0) pos += long(length);  // a grace note before the first step ends the loop
    const int v = std::clamp(velocity + rnd.between(-5, 5), 1, 127);
    if (audio::synthesised_role(role)) {
      // Four shades of each stroke, so that a line does not repeat one sample.
      const auto variant = std::uint32_t(rnd.between(0, 3));
      audio::mix_into(played, made.get(role, l.voicing, v, variant), std::size_t(pos), 1.0);
      return;
    }
    const int key = drum_key(role);
    ev.push_back({std::size_t(pos), MidiEvent::On, kDrums, key, v});
    // Drums and hands are let go after a moment, the toms a little later; cymbals, bells and
    // the open hat ring on.
    if (!std::strchr("XYEO", role)) {
      const double hold = std::strchr("FLU", role) ? 0.5 : 0.3;
      ev.push_back({std::size_t(pos) + at(hold), MidiEvent::Off, kDrums, key, 0});
    }
  };
  for (int bar = 0; bar < l.bars; ++bar) {
    for (const Lane& lane : g.lanes) {
      if (lane.level > l.level) continue;
      if (lane.every > 0 && bar % lane.every != lane.at) continue;
      const std::string steps = bar_steps(lane.steps);
      for (long i = 0; i < spb; ++i) {
        const std::size_t index = lane.every > 0 ? std::size_t(i) : std::size_t(bar * spb + i);
        const char c = steps[index % steps.size()];
        const long pos = (bar * spb + i) * long(step);
        switch (c) {
          case 'o': stroke(pos, lane.role, 48); break;
          case 'x': stroke(pos, lane.role, 88); break;
          case 'X': stroke(pos, lane.role, 118); break;
          case 'r':
            for (int k = 0; k < 3; ++k) stroke(pos + long(step) * k / 3, lane.role, 58 + 10 * k);
            break;
          case 'f':
            stroke(pos - long(at(0.012)), lane.role, 60);
            stroke(pos, lane.role, 96);
            break;
          default: break;
        }
      }
    }
  }
  // Render the loop and the tail its last strokes leave, fade the tail, fold it onto the start.
  const std::size_t tail = at(3.0);
  Signal s = fe.render(std::move(ev), length + tail);
  played.resize(s.size(), 0.0f);
  audio::mix_into(s, played, 0, 1.0);
  s.resize(length + tail);
  audio::add_reverb(s, kRate, 0.35, 0.4, 0.08, 0);
  audio::fade_out(s, at(0.8));
  finish_loop(s, length);
  return s;
}

Signal Renderer::hits(const Entry& e, const HitsSpec& h) {
  audio::FluidEngine& fe = fluid(Font::FluidR3);
  fe.program(kDrums, 128, h.kit);
  std::vector<MidiEvent> ev;
  Strokes made;
  Signal played;
  for (std::size_t k = 0; k < h.hits.size(); ++k) {
    const Hit& hit = h.hits[k];
    if (hit.role)
      audio::mix_into(played, made.get(hit.role, hit.voicing, hit.velocity, std::uint32_t(k)), at(hit.time), 1.0);
    else
      ev.push_back({at(hit.time), MidiEvent::On, kDrums, hit.key, hit.velocity});
  }
  Signal s = fe.render(std::move(ev), e.samples + at(0.5));
  audio::mix_into(s, played, 0, 1.0);
  audio::trim_leading(s, -50, 22);
  audio::add_reverb(s, kRate, 0.4, 0.4, 0.1, 0);
  audio::fit_length(s, e.samples, std::min(at(0.6), e.samples / 3));
  audio::normalise(s, 0, at(0.5), -18, kCeilingDb);
  start_at_onset(s);
  return s;
}

namespace {

audio::SpeechVoice speech_voice(const SpeechSpec& sp, const SpeechLayer& layer) {
  audio::SpeechVoice v;
  v.voice = layer.variant.empty() ? sp.voice : sp.voice + "+" + layer.variant;
  v.rate = sp.rate;
  v.pitch = layer.pitch;
  v.range = sp.range;
  return v;
}

}  // namespace

std::string speech_key(const SpeechSpec& sp, const SpeechLayer& layer) {
  const audio::SpeechVoice v = speech_voice(sp, layer);
  return sp.text + "|" + v.voice + "|" + std::to_string(v.rate) + "|" + std::to_string(v.pitch) + "|" +
         std::to_string(v.range);
}

bool record_speech(SpeechRecordings& out, std::string* error) {
  for (const auto& e : catalogue()) {
    const auto* sp = std::get_if<SpeechSpec>(&e.recipe);
    if (!sp) continue;
    for (const SpeechLayer& layer : sp->layers) {
      const std::string key = speech_key(*sp, layer);
      if (out.count(key)) continue;
      Signal s = audio::speak(sp->text, speech_voice(*sp, layer), kRate, error);
      if (s.empty()) {
        if (error) *error = e.name + ": " + *error;
        return false;
      }
      out.emplace(key, std::move(s));
    }
  }
  return true;
}

Signal Renderer::speech(const Entry& e, const SpeechSpec& sp, std::vector<std::string>* notes) {
  Signal mix;
  for (const SpeechLayer& layer : sp.layers) {
    Signal s;
    if (speech_) {
      const auto it = speech_->find(speech_key(sp, layer));
      if (it == speech_->end()) throw std::runtime_error(e.name + ": no recording of its speech");
      s = it->second;
    } else {
      std::string error;
      s = audio::speak(sp.text, speech_voice(sp, layer), kRate, &error);
      if (s.empty()) throw std::runtime_error(e.name + ": " + error);
    }
    audio::trim_leading(s, -45, 22);
    audio::mix_into(mix, s, at(layer.delay), layer.gain);
  }
  audio::highpass(mix, kRate, 90);
  audio::trim_leading(mix, -45, 22);
  if (mix.size() > e.samples && notes)
    notes->push_back(e.name + ": the speech is longer than its " + std::to_string(e.seconds()) + " s");
  audio::fit_length(mix, e.samples, at(0.08));
  audio::normalise(mix, 0, e.samples, -17, kCeilingDb);
  start_at_onset(mix);
  return mix;
}

Signal Renderer::effect(const Entry& e, const EffectSpec& fx) {
  Signal s;
  switch (fx.type) {
    case EffectType::Click: s = audio::synth_click(kRate, e.samples); break;
    case EffectType::Whistle: s = audio::synth_whistle(kRate, e.samples); break;
    case EffectType::Ululation: s = audio::synth_ululation(kRate, e.samples); break;
    case EffectType::FingerCymbals: s = audio::synth_finger_cymbals(kRate, e.samples); break;
  }
  audio::trim_leading(s, -50, 22);
  if (fx.type != EffectType::Click) audio::add_reverb(s, kRate, 0.45, 0.4, 0.12, 0);
  audio::fit_length(s, e.samples, std::min(at(0.15), e.samples / 4));
  if (fx.type == EffectType::Click)
    audio::set_loudness(s, kRate, kNoteLufs - kClickUnderNotesDb, kCeilingDb);
  else
    audio::normalise(s, 0, std::min(e.samples, at(1.0)), -18, kCeilingDb);
  start_at_onset(s);
  return s;
}

Signal Renderer::melody(const Entry& e, const MelodySpec& m) {
  const Instrument& in = *m.instrument;
  audio::FluidEngine& fe = fluid(in.font);
  fe.program(0, in.bank, in.program);
  const double beat = 60.0 / m.bpm;
  std::vector<MidiEvent> ev;
  for (const MelodyNote& n : m.notes) {
    ev.push_back({at(n.beat * beat), MidiEvent::On, 0, n.midi, n.velocity});
    ev.push_back({at((n.beat + n.beats) * beat - 0.02), MidiEvent::Off, 0, n.midi, 0});
  }
  Signal s = fe.render(std::move(ev), e.samples + at(0.5));
  audio::trim_leading(s, -50, 22);
  audio::add_reverb(s, kRate, 0.55, 0.35, 0.2, 0);
  audio::fit_length(s, e.samples, at(0.5));
  audio::set_loudness(s, kRate, kNoteLufs, kCeilingDb);
  start_at_onset(s);
  return s;
}

namespace {

// Encodes, decodes, and encodes again quieter should the encoding have raised a peak too high,
// or a millisecond later should its smearing of a sharp attack (pre-echo) have reached back into
// the first millisecond with a step over 0.009.
bool write_checked(const std::string& path, Signal s, std::string* error, std::size_t* bytes) {
  const std::string tmp = path + ".tmp";
  int later = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (!audio::write_ogg(tmp, s, kRate, kQuality, error)) return false;
    const audio::Decoded d = audio::read_sound(tmp);
    if (!d.ok) {
      *error = d.error;
      return false;
    }
    if (d.samples.size() != s.size()) {
      *error = path + ": the file holds " + std::to_string(d.samples.size()) + " samples, not " +
               std::to_string(s.size());
      return false;
    }
    if (first_millisecond_step(d.samples) > 0.009 && later < 3) {
      ++later;
      const std::size_t n = s.size();
      s.insert(s.begin(), at(0.001), 0.0f);
      s.resize(n);
      audio::fade_out(s, at(0.005));
      continue;
    }
    const double p = audio::peak(d.samples);
    if (p <= audio::from_db(kFilePeakDb)) {
      std::filesystem::rename(tmp, path);
      *bytes = std::filesystem::file_size(path);
      return true;
    }
    audio::scale(s, audio::from_db(kCeilingDb - 0.3) / p);
  }
  *error = path + ": the encoded peak stays above " + std::to_string(kFilePeakDb) + " dBFS";
  return false;
}

}  // namespace

RenderReport render_catalogue(const RenderOptions& options) {
  const auto t0 = std::chrono::steady_clock::now();
  RenderReport report;
  const auto& cat = catalogue();
  const std::filesystem::path out = options.out_dir;
  const std::filesystem::path dir = out / "sounds";
  std::filesystem::create_directories(dir);

  std::vector<std::size_t> todo;
  for (std::size_t i = 0; i < cat.size(); ++i)
    if (options.only.empty() || std::find(options.only.begin(), options.only.end(), cat[i].name) != options.only.end())
      todo.push_back(i);
  for (const auto& name : options.only)
    if (std::none_of(cat.begin(), cat.end(), [&](const Entry& e) { return e.name == name; }))
      report.errors.push_back("no sound " + name + " in the catalogue");
  // The longest first, so the threads end together.
  std::stable_sort(todo.begin(), todo.end(), [&](std::size_t a, std::size_t b) {
    return cat[a].samples > cat[b].samples;
  });

  int threads = options.jobs > 0 ? options.jobs : int(std::thread::hardware_concurrency());
  threads = std::max(1, std::min(threads, int(todo.size())));
  report.threads = threads;
  // One synthesizer of each SoundFont lives through the whole render, so each is loaded once
  // and the renderers' fresh synthesizers share its samples.
  std::vector<std::unique_ptr<audio::FluidEngine>> keepers;
  for (const std::string& font : options.soundfonts) {
    keepers.push_back(std::make_unique<audio::FluidEngine>(font));
    if (!keepers.back()->ok()) {
      report.errors.push_back(keepers.back()->error());
      return report;
    }
  }
  SpeechRecordings speech;
  std::string speech_error;
  if (!record_speech(speech, &speech_error)) {
    report.errors.push_back(speech_error);
    return report;
  }
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  // Each sound's length as written, for the list: the program's clock reads it there instead of
  // opening every file.
  std::vector<std::size_t> written(cat.size(), 0);
  auto work = [&] {
    Renderer renderer(options.soundfonts, options.verbose);
    renderer.use_speech(&speech);
    for (std::size_t k; (k = next.fetch_add(1)) < todo.size();) {
      const Entry& e = cat[todo[k]];
      std::vector<std::string> notes;
      std::string error;
      std::size_t bytes = 0;
      bool ok = false;
      const auto started = std::chrono::steady_clock::now();
      try {
        Signal s = renderer.render(e, &notes);
        written[todo[k]] = s.size();
        ok = write_checked((dir / (e.name + ".ogg")).string(), std::move(s), &error, &bytes);
      } catch (const std::exception& ex) {
        error = e.name + ": " + ex.what();
      }
      if (options.verbose) {
        std::ostringstream o;
        o.precision(2);
        o << std::fixed << e.name << ": rendered in "
          << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s";
        notes.push_back(o.str());
      }
      std::lock_guard<std::mutex> lock(mutex);
      for (auto& n : notes) report.warnings.push_back(std::move(n));
      if (ok) {
        ++report.rendered;
        report.bytes += bytes;
      } else {
        report.errors.push_back(error);
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  if (options.only.empty() && report.errors.empty()) {
    // Files of sounds the catalogue no longer has go; the list is written last.
    std::set<std::string> names;
    for (const auto& e : cat) names.insert(e.name + ".ogg");
    for (const auto& f : std::filesystem::directory_iterator(dir))
      if (!names.count(f.path().filename().string())) std::filesystem::remove(f.path());
    // One line a sound: its name and its length in seconds, written so that it reads back exactly.
    std::ofstream list(out / "sounds.txt");
    for (std::size_t i = 0; i < cat.size(); ++i) {
      char seconds[32];
      const auto end = std::to_chars(seconds, seconds + sizeof seconds, static_cast<double>(written[i]) / kRate).ptr;
      list << cat[i].name << ' ' << std::string_view(seconds, static_cast<std::size_t>(end - seconds)) << '\n';
    }
    if (!list) report.errors.push_back("cannot write " + (out / "sounds.txt").string());
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return report;
}

}  // namespace dk::snd
