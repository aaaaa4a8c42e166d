// When the window run steps its frames: 60 a second on a steady tick, except that a key going down
// or a touch beginning runs the next frame at once, and the tick after counts from that frame.
// Moves and lifts wait for the tick.
//
// A frame run early moves the ticks after it earlier. So that the frames keep their count over
// time (alarms, fades and holds count frames), the gain is paid back: while the ticks are ahead
// of a plain 60 Hz clock, each regular frame comes up to a quarter of a step later, and a frame is
// only run early while the gain stays within one step. A second so never holds more than one
// frame over a plain clock's.
#pragma once

#include "platform/input.h"

namespace dk {

// A key going down and a touch beginning run their frame at once; moves and lifts do not.
inline bool hurries_frame(const InputEvent& e) {
  return e.kind == InputEvent::KeyDown || e.kind == InputEvent::TouchDown;
}

class FrameClock {
 public:
  // `step`: seconds between ticks. The first frame is due at the first call of `due`.
  explicit FrameClock(double step);
  // A key went down or a touch began: the next frame should run at once.
  void hurry() { hurry_ = true; }
  // How many frames to run at time `now` (seconds, monotonic): the ticks that have passed, or one
  // run early after `hurry`. After a stall of more than a quarter of a second the clock goes on
  // from now instead of catching up.
  int due(double now);
  // Seconds from `now` to the next tick (0 when it has passed).
  double wait(double now) const;

 private:
  double step_;
  double next_ = 0;
  bool started_ = false;
  bool hurry_ = false;
  double gain_ = 0;  // seconds the ticks run ahead of a plain clock
};

}  // namespace dk
