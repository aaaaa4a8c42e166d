// The key controller's touch keys: the one table of where the twelve note keys and the six bend
// keys lie in the 800 x 480 space and the codes they raise. The key controller registers them as
// virtual keys; the pictures laid over the keys (key skins, the intro's map) read their places here.
#pragma once

#include <array>

#include "platform/types.h"

namespace dk::keyboard {

struct TouchKey {
  const char* handle;  // the name of the global that keeps the platform's handle
  int x, y, w, h;      // in the 800 x 480 space
  int code;
};

inline constexpr int kNoteW = 64, kNoteH = 160, kNoteTop = kScreenH - 127;
inline constexpr int kBendW = 50, kBendH = 32, kBendLeft = kScreenW - 680;

// Note touch keys, low do to high sol. The rectangles run 33 below the screen, as registered.
inline constexpr std::array<TouchKey, 12> kNoteKeys = {{
    {"o_do", kScreenW - 788, kNoteTop, kNoteW, kNoteH, 96},
    {"o_re", kScreenW - 723, kNoteTop, kNoteW, kNoteH, 37},
    {"o_mi", kScreenW - 659, kNoteTop, kNoteW, kNoteH, 38},
    {"o_fa", kScreenW - 594, kNoteTop, kNoteW, kNoteH, 40},
    {"o_sol", kScreenW - 528, kNoteTop, kNoteW, kNoteH, 39},
    {"o_la", kScreenW - 462, kNoteTop, kNoteW, kNoteH, 97},
    {"o_si", kScreenW - 399, kNoteTop, kNoteW, kNoteH, 98},
    {"i_do", kScreenW - 334, kNoteTop, kNoteW, kNoteH, 99},
    {"i_re", kScreenW - 267, kNoteTop, kNoteW, kNoteH, 100},
    {"i_mi", kScreenW - 202, kNoteTop, kNoteW, kNoteH, 101},
    {"i_fa", kScreenW - 138, kNoteTop, kNoteW, kNoteH, 102},
    {"i_sol", kScreenW - 74, kNoteTop, kNoteW, kNoteH, 103},
}};

// Bend touch keys, bottom to top.
inline constexpr std::array<TouchKey, 6> kBendKeys = {{
    {"kal3", kBendLeft, kScreenH - 270, kBendW, kBendH, 120},
    {"kal2", kBendLeft, kScreenH - 295, kBendW, kBendH, 121},
    {"kal1", kBendLeft, kScreenH - 320, kBendW, kBendH, 32},
    {"ince1", kBendLeft, kScreenH - 345, kBendW, kBendH, 16},
    {"ince2", kBendLeft, kScreenH - 370, kBendW, kBendH, 36},
    {"ince3", kBendLeft, kScreenH - 395, kBendW, kBendH, 27},
}};

}  // namespace dk::keyboard
