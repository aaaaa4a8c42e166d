// The whole platform without a window or a device, for tests and tools: a recording sound back
// end, a recording renderer, the local services (links are traced, not opened) and settings in a
// given folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/headless/recording_sound.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/world.h"

namespace dk {

// The settings folder of a headless platform when none is given: "dokun-headless" in the system's
// temporary folder, or in /tmp when TMPDIR names none (missing, or a plain file). Never throws.
std::filesystem::path default_headless_data_dir();

struct HeadlessOptions {
  int voices = 64;
  // Sound lengths in seconds; unknown sounds (negative) play for no time at all.
  std::function<double(const std::string&)> sound_length = [](const std::string&) { return 1.0; };
  std::filesystem::path data_dir = default_headless_data_dir();
  bool online = true;
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});

  World& world() { return world_; }
  RecordingSoundBackend& sound_backend() { return backend_; }
  RecordingRenderer& renderer() { return renderer_; }
  TraceRecorder& recorder() { return recorder_; }
  void set_online(bool online) { online_ = online; }
  void set_tilt(double tilt) { tilt_ = tilt; }

  // Runs n frames.
  void frames(int n);

 private:
  bool online_;
  double tilt_ = 0;
  RecordingSoundBackend backend_;
  SoundSystem sound_;
  RecordingRenderer renderer_;
  Services services_;
  SettingsStore settings_;
  World world_;
  TraceRecorder recorder_;
};

}  // namespace dk
