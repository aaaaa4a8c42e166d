// The OpenAL Soft sound back end: a fixed pool of sources (the voices) over buffers decoded from
// Ogg Vorbis at start. The rules of handles, priority and pitch live in SoundSystem; this only
// realises voices. A stopped voice's source is handed to a pool of fading sources, which OpenAL
// ramps to silence over one mixing period before it is stopped, while the voice takes a fresh
// source at once. OpenAL Soft's output limiter is asked for, so the mix never passes full scale. It opens the machine's playback device, or OpenAL's loopback device, which mixes
// into memory on request (tests, benchmarks and headless runs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/alc.h>

#include "platform/sound.h"

namespace dk {

struct OpenAlOptions {
  int voices = 64;
  // Mixing periods per second asked for: 100 keeps a period at about 10 ms. A playback device of
  // OpenAL Soft takes its period from its configuration instead (see `kDeviceConfiguration`).
  int refresh = 100;
  // Output rate of the loopback device; the playback device picks its own.
  int loopback_rate = 48000;
};

// What OpenAL Soft is told before it opens the machine's device, unless the user has a
// configuration of their own: periods of 256 sample frames (5.8 ms at 44.1 kHz; OpenAL Soft scales
// the size with the rate it opens at), three of them in the device's buffer. On a machine with
// every core loaded, two periods ran dry about once in five seconds and three never in a minute.
// Shorter periods held as well, but a stopped sound fades over one period, and under 256 frames
// that fade is shorter than 5 ms and clicks.
inline constexpr const char* kDeviceConfiguration = "[general]\nperiod_size = 256\nperiods = 3\n";

// Names the program's configuration to OpenAL Soft, once, unless the user has one of their own;
// the device opened next reads it. Withdrawing drops the name again. `open_device` and
// `open_loopback` do both.
void offer_device_configuration();
void withdraw_device_configuration();

// How long a stopped sound fades out on the loopback device (a device fades over its period).
inline constexpr double kFadeMs = 8;

// What the opened device really uses, read back from OpenAL.
struct DeviceTiming {
  std::string name;        // the device's name, as OpenAL gives it
  int rate = 0;            // ALC_FREQUENCY: sample frames a second
  int refresh = 0;         // ALC_REFRESH: mixing periods a second (0 for the loopback device)
  double period_ms = 0;    // one mixing period
  double latency_ms = 0;   // from the mixer to the output: what the device says it queues
};

// One decoded sound: interleaved 16-bit samples.
struct Pcm {
  std::vector<std::int16_t> samples;
  int channels = 1;
  int rate = 44100;
  double seconds() const {
    return channels > 0 && rate > 0 ? static_cast<double>(samples.size()) / channels / rate : 0.0;
  }
};

class OpenAlSound : public SoundBackend {
 public:
  // The machine's default playback device; nullptr (and `error` filled in) when there is none.
  // The sound libraries' own complaints while it looks for one stay out of the terminal.
  static std::unique_ptr<OpenAlSound> open_device(const OpenAlOptions& options, std::string& error);
  // The loopback device: nothing is heard, `render` mixes on request.
  static std::unique_ptr<OpenAlSound> open_loopback(const OpenAlOptions& options, std::string& error);
  ~OpenAlSound() override;
  OpenAlSound(const OpenAlSound&) = delete;
  OpenAlSound& operator=(const OpenAlSound&) = delete;

  // Decodes `<dir>/NAME.ogg` for every name, in parallel, into buffers (straight into OpenAL's
  // storage where it lets its buffers be mapped). On failure `error` names the file and no sound is
  // added. OpenAL's calls are thread-safe, so this may run beside other work of the caller.
  bool load(const std::filesystem::path& dir, const std::vector<std::string>& names, std::string& error);
  // Adds one sound from samples in memory (replacing one of the same name).
  void add(const std::string& name, const Pcm& pcm);

  int voice_count() const override { return static_cast<int>(sources_.size()); }
  bool has(const std::string& asset) const override { return buffers_.count(asset) != 0; }
  void start(int voice, const std::string& asset, double pitch, bool loop, double gain) override;
  void stop(int voice) override;
  void set_pitch(int voice, double pitch) override;
  void set_gain(int voice, double gain) override;
  bool finished(int voice) override;

  // Loopback only: mixes `frames` sample frames of interleaved stereo float into `out`.
  void render(float* out, int frames);
  // Loopback only: is given every block the clock mixes (interleaved stereo float, sample frames).
  void on_mixed(std::function<void(const float*, int)> tap) { tap_ = std::move(tap); }
  // Loopback only: at the end of every frame, mixes (and drops) one frame's worth of sound, so the
  // voices run on the program's clock as they would on a device.
  void clock_by_frames(bool on) { clocked_ = on; }
  void end_frame() override;
  bool loopback() const { return loopback_; }
  int rate() const { return rate_; }
  // What the device uses, read back when it was opened.
  const DeviceTiming& timing() const { return timing_; }
  // Whether OpenAL Soft's output limiter is on, read back from the device.
  bool limiter() const { return limiter_; }
  // Sources still fading out after a stop.
  int fading() const { return static_cast<int>(fading_.size()); }
  // What the device queues between the mixer and the output now, read back from it (a device that
  // has only just started may not have filled its queue yet).
  double queued_ms() const;
  // The timing, its queue read again now.
  DeviceTiming timing_now() const {
    DeviceTiming t = timing_;
    t.latency_ms = queued_ms();
    return t;
  }
  // Sample frames in one mixing period: the device's, or for the loopback device, which mixes
  // whatever it is asked for, the block of the requested refresh.
  int period_frames() const { return timing_.refresh > 0 ? rate_ / timing_.refresh : rate_ / refresh_; }


 private:
  OpenAlSound() = default;
  bool init(ALCdevice* device, bool loopback, const OpenAlOptions& options, std::string& error);
  void read_timing();
  void make_spares(int voices);
  void read_mix_state();
  unsigned buffer_for(const std::string& name);
  std::vector<unsigned> all_sources() const;
  // Stops the fading sources whose ramp OpenAL has mixed, and gives them back to the spares.
  void reap_fades();
  unsigned spare_source();
  std::int64_t mixed_ns();

  struct Fade {
    unsigned source = 0;
    std::int64_t from_ns = 0;  // the device's clock when the fade was asked for
  };

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool loopback_ = false;
  int rate_ = 48000;
  int refresh_ = 100;
  std::vector<unsigned> sources_;  // the voices' sources
  std::vector<unsigned> spares_;   // silent sources a stopped voice takes
  std::vector<Fade> fading_;
  bool fade_asked_ = false;  // a fade waits for its ramp in the next block mixed
  bool limiter_ = false;
  void* clock_fn_ = nullptr;
  std::int64_t frames_ended_ = 0;  // without a device clock, the fades go by the program's frames
  std::function<void(const float*, int)> tap_;
  std::unordered_map<std::string, unsigned> buffers_;
  void* render_fn_ = nullptr;
  DeviceTiming timing_;
  bool clocked_ = false;
  double clock_rest_ = 0;  // sample frames owed to the clock
  std::vector<float> scratch_;
};

// One line for a person: name, rate, periods and what is queued.
std::string describe(const DeviceTiming& timing);

// Decodes one Ogg Vorbis (or any libsndfile-readable) file.
bool decode_file(const std::filesystem::path& file, Pcm& out, std::string& error);
// Reads only a file's length in seconds; negative with `error` filled in when it cannot be read.
double file_seconds(const std::filesystem::path& file, std::string& error);

}  // namespace dk
