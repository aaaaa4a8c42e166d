// The mix a player hears: the program's own game, driven by input scripts, its loopback mix
// written to a file and measured.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/mix/measure.h"
#include "tests/mix/scene.h"

namespace dk::mixtest {
namespace {

// The note keys' hardware codes, low do to high la.
constexpr int kHardwareKeys[13] = {96, 37, 38, 40, 39, 97, 98, 99, 100, 101, 102, 103, 104};

// Rhythm slot 8 of bank A, instrument 5 (button s2) with the voice-table switch on, ten fingers on
// the note keys with their bass notes, three accents.
std::string busy_scene() {
  std::string s = enter_keyboard() + tap(20, "s2") + tap(30, "o_fon1") + tap(40, "aa_8_bos");
  for (int f = 0; f < 10; ++f) s += finger(f, f, 60 + f, 60);
  for (long at : {64, 66, 68}) s += press_key(at, 161);
  return s;
}

TEST(Mix, BusyPlayHasHeadroomAndNoPlayPassesFullScale) {
  std::string stress = busy_scene();
  // Then all thirteen hardware note keys at once and the ten fingers again, within 0.6 s.
  for (int code : kHardwareKeys) stress += press_key(130, code, 20);
  for (int f = 0; f < 10; ++f) stress += finger(f, f, 140, 30);
  const Scene s = play_scene("stress", stress, 240);
  ASSERT_EQ(s.status, 0);
  const double busy = peak(s.mix, 0, s.sample(130)), all = peak(s.mix);
  std::printf("busy scene peak %.1f dBFS, stress scene peak %.1f dBFS, %zu samples beyond full scale\n", db(busy),
              db(all), beyond_full_scale(s.mix));
  for (auto& p : s.plays()) std::printf("%s ", p.c_str());
  std::printf("\n");
  EXPECT_LE(db(busy), -6.0);
  EXPECT_LE(all, 1.0);
  EXPECT_EQ(beyond_full_scale(s.mix), 0u);
}

}  // namespace
}  // namespace dk::mixtest
