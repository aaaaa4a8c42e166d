// The sound interface the objects use, with its rules in one place:
// - a start gives a handle that is never reused in a run;
// - stopping an asset stops every instance of it, also ones started earlier in the same frame;
// - an instance plays at its own pitch once one has been set on it, and until then follows its
//   asset's pitch, live (so two writers, one on the asset and one on the instance, never multiply);
// - when no voice is free, a new sound takes the voice of the lowest-priority, oldest instance whose
//   priority is not above its own; if there is none it does not play (its handle stays valid).
// - to the objects a stop is immediate (the instance no longer plays, its voice is free); a back
//   end that makes sound fades the stopped sound out over a few milliseconds, so it does not click;
// - every start plays at its kind's gain times the master gain (the mix's headroom); instances of
//   one sound started in the same frame share that gain, so they sound as one, not louder.
// A back end only realises voices: OpenAL on a device, a recording clock in headless runs.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/types.h"

namespace dk {

class TraceSink;

// The kinds of sound the mix gives a gain of their own.
enum class SoundKind { Note, Bass, Loop, Accent, Pad, Click };
inline constexpr int kSoundKinds = 6;

// The gain staging of the mix: a gain for each kind of sound and a master gain over all of them.
struct MixGains {
  double master = 1;
  std::array<double, kSoundKinds> kind = {1, 1, 1, 1, 1, 1};  // in the order of SoundKind
  std::unordered_map<std::string, SoundKind> kind_of;         // a sound not listed is a note
  // The gain a sound plays at.
  double gain(const std::string& asset) const;
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual int voice_count() const = 0;
  // Whether the back end has a recording of this name.
  virtual bool has(const std::string& asset) const = 0;
  // Starts a sound on a voice at a pitch and a gain (1 plays the recording as it is).
  virtual void start(int voice, const std::string& asset, double pitch, bool loop, double gain) = 0;
  virtual void stop(int voice) = 0;
  virtual void set_pitch(int voice, double pitch) = 0;
  virtual void set_gain(int voice, double gain) = 0;
  // True once a voice's sound has played to its end (never for a loop) or was stopped.
  virtual bool finished(int voice) = 0;
  // Called once at the end of every frame; a clocked back end advances by one frame here.
  virtual void end_frame() {}
};

class SoundSystem {
 public:
  explicit SoundSystem(SoundBackend& backend);

  // Where the calls are traced, and the frame counter to stamp them with.
  void set_trace(TraceSink* trace, const long* frame) {
    trace_ = trace;
    frame_ = frame;
  }

  // In strict mode (tests) a sound the back end does not have is a programming error and throws.
  void set_strict(bool strict) { strict_ = strict; }

  // The gains every start plays at from now on.
  void set_mix(MixGains mix) { mix_ = std::move(mix); }
  const MixGains& mix() const { return mix_; }

  SoundHandle play(const std::string& asset, int priority, bool loop);
  void stop(const std::string& asset);
  void stop_all();
  // Pitch of one instance; does nothing for an instance that no longer plays.
  void set_pitch(SoundHandle handle, double pitch);
  void set_asset_pitch(const std::string& asset, double pitch);

  bool playing(SoundHandle handle);
  // Number of playing instances of an asset.
  int playing_count(const std::string& asset);
  double asset_pitch(const std::string& asset) const;
  // The pitch a playing instance sounds at (its own, or its asset's), 0 when it does not play.
  double effective_pitch(SoundHandle handle);

  void end_frame();
  SoundBackend& backend() { return backend_; }

 private:
  struct Live {
    std::string asset;
    int priority = 0;
    bool loop = false;
    long order = 0;  // start order, for "oldest"
    int voice = -1;
    bool own_pitch = false;
    double pitch = 1;
    long frame = 0;  // the frame it started in
  };

  void reap();
  int take_voice(int priority);
  void release(SoundHandle handle);
  long now() const { return frame_ ? *frame_ : 0; }

  SoundBackend& backend_;
  bool strict_ = false;
  TraceSink* trace_ = nullptr;
  const long* frame_ = nullptr;
  SoundHandle next_handle_ = 1;
  long order_ = 0;
  std::unordered_map<SoundHandle, Live> live_;
  std::vector<SoundHandle> owner_;  // per voice, 0 = free
  std::unordered_map<std::string, double> asset_pitch_;
  MixGains mix_;
  long frames_ = 0;  // frames ended, for what started in the same frame
};

}  // namespace dk
