// Basic types and constants shared by the whole platform.
#pragma once

#include <cstdint>

namespace dk {

// A sound instance handle. 0 means "no sound"; handles are never reused in a run.
using SoundHandle = std::int64_t;
// An instance id; ids are never reused in a run.
using InstanceId = std::int64_t;

// Every screen, the screen layer and the virtual keys share this coordinate space.
constexpr int kScreenW = 800;
constexpr int kScreenH = 480;

constexpr int kAlarmCount = 12;
constexpr int kMaxTouches = 10;
constexpr double kFrameRate = 60.0;

// Colours are BGR integers: blue in the high byte, red in the low byte.
constexpr int kWhite = 16777215;
constexpr int kRed = 255;

}  // namespace dk
