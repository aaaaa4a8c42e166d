// The sound interface the objects use, with its rules in one place:
// - a start gives a handle that is never reused in a run;
// - stopping an asset stops every instance of it, also ones started earlier in the same frame;
// - an instance plays at its own pitch once one has been set on it, and until then follows its
//   asset's pitch, live (so two writers, one on the asset and one on the instance, never multiply);
// - when no voice is free, a new sound takes the voice of the lowest-priority, oldest instance whose
//   priority is not above its own; if there is none it does not play (its handle stays valid).
// A back end only realises voices: OpenAL on a device, a recording clock in headless runs.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/types.h"

namespace dk {

class TraceSink;

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual int voice_count() const = 0;
  // Whether the back end has a recording of this name.
  virtual bool has(const std::string& asset) const = 0;
  virtual void start(int voice, const std::string& asset, double pitch, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual void set_pitch(int voice, double pitch) = 0;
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
};

}  // namespace dk
