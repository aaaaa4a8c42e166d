/*
 * Wires recording back ends, services and settings into one world and steps it on request, tied to
 * no clock.
 */
#include "platform/headless/headless.h"
#include "platform/services.h"

#include <system_error>

namespace dk {

std::filesystem::path default_headless_data_dir() {
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  return tmp / "dokun-headless";
}

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : online_(options.online),
      backend_(options.voices, options.sound_length),
      sound_(backend_),
      settings_(options.data_dir),
      world_(sound_, renderer_, services_, settings_) {
  SystemHooks hooks;
  // The fields are read at each call, so later set_online and set_tilt calls show.
  hooks.online = [this] { return online_; };
  hooks.tilt_y = [this] { return tilt_; };
  services_.set_hooks(hooks);
  world_.trace().add(&recorder_);
}

void HeadlessPlatform::frames(int n) {
  // Asked before each step: a world ending in frame 3 of 10 gets no fourth.
  for (int i = 0; i < n && !world_.ended(); ++i) world_.step_frame();
}

}  // namespace dk
