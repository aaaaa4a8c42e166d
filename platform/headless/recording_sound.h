// A sound back end without a device: each voice keeps a play position that advances by its pitch
// every frame, so it knows which instances still play from each sound's length.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace dk {

class RecordingSoundBackend : public SoundBackend {
 public:
  // `length_of` gives a sound's length in seconds, or a negative number for an unknown sound.
  RecordingSoundBackend(int voices, std::function<double(const std::string&)> length_of);

  int voice_count() const override { return static_cast<int>(voices_.size()); }
  bool has(const std::string& asset) const override { return length_of_(asset) >= 0; }
  void start(int voice, const std::string& asset, double pitch, bool loop, double gain) override;
  void stop(int voice) override;
  void set_pitch(int voice, double pitch) override;
  void set_gain(int voice, double gain) override { voices_.at(voice).gain = gain; }
  bool finished(int voice) override;
  void end_frame() override;

  // What a voice plays, for tests.
  struct Voice {
    std::string asset;
    double length = 0;
    double position = 0;  // seconds of the recording played
    double pitch = 1;
    double gain = 1;
    bool loop = false;
    bool busy = false;
  };
  const Voice& voice(int v) const { return voices_.at(v); }

 private:
  std::vector<Voice> voices_;
  std::function<double(const std::string&)> length_of_;
};

}  // namespace dk
