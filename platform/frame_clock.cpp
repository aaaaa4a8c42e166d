/*
 * Turns elapsed time into a number of frames to run, holding the time gained by early frames as a
 * debt that later ticks repay.
 */
#include "platform/frame_clock.h"

#include <algorithm>

namespace dk {

namespace {
constexpr double kStall = 0.25;
}

FrameClock::FrameClock(double step) : step_(step) {}

int FrameClock::due(double now) {
  const bool hurried = hurry_;
  hurry_ = false;
  if (!started_ || now - next_ > kStall) {
    started_ = true;
    next_ = now;
    gain_ = 0;
  }
  int frames = 0;
  while (now >= next_) {
    const double payback = std::min(gain_, step_ / 4);
    gain_ -= payback;
    next_ += step_ + payback;
    ++frames;
  }
  // With 60 Hz ticks, a frame run 10 ms early leaves later ticks to repay about 4.2, 4.2 and 1.7
  // ms.
  if (frames == 0 && hurried && gain_ + (next_ - now) <= step_) {
    gain_ += next_ - now;
    next_ = now + step_;
    frames = 1;
  }
  return frames;
}

double FrameClock::wait(double now) const { return started_ ? std::max(0.0, next_ - now) : 0.0; }

}  // namespace dk
