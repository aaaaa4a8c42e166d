// A scene: the program itself, headless, driven by an input script, with the loopback mix written
// to a WAV file (--audio-out) and the trace beside it.
#pragma once

#include <string>
#include <vector>

#include "tests/mix/wav.h"

namespace dk::mixtest {

constexpr int kFrameRate = 60;

struct Scene {
  Wav mix;
  std::vector<std::string> trace;  // one JSON object a line
  int status = -1;

  // The first sample of a frame's sound.
  std::size_t sample(long frame) const { return static_cast<std::size_t>(frame * mix.rate / kFrameRate); }
  // The frame of the first trace line from frame `from` on holding every one of `texts`, -1 when
  // none does.
  long frame_of(const std::vector<std::string>& texts, long from = 0) const;
  // The sounds started, in order.
  std::vector<std::string> plays() const;
};

// Runs `frames` frames of the program on `script` (input lines), in a fresh settings folder.
Scene play_scene(const std::string& name, const std::string& script, long frames);

// Input lines of common moves.
std::string enter_keyboard();                           // the intro tapped: room0 from frame 3
std::string tap(long frame, const std::string& type);   // a touch of an object, one frame long
std::string press_key(long frame, int code, long held = 1);
// A finger on note key `key` (0 low do .. 11 high sol) from `frame` for `held` frames.
std::string finger(int id, int key, long frame, long held);

}  // namespace dk::mixtest
