// The mix a player hears: the program's own game, driven by input scripts, its loopback mix
// written to a file and measured.
#include <gtest/gtest.h>

#include <cmath>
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


// A stop heard in the mix: the scene with the stop (`with`), the same scene without the stopped
// sound (`rest`), and the stopped sound let play on alone (`alone`). `with` minus `rest` is the
// stopped sound as the player hears it go.
struct StopCase {
  const char* name;
  std::string with, rest, alone;
  long frames;
  long stop_from;  // the stop looked for in the trace is the first from this frame on
};

void expect_a_clean_stop(const StopCase& c, const std::string& stop_event) {
  SCOPED_TRACE(c.name);
  const Scene with = play_scene(std::string(c.name) + "-with", c.with, c.frames);
  const Scene rest = play_scene(std::string(c.name) + "-rest", c.rest, c.frames);
  const Scene alone = play_scene(std::string(c.name) + "-alone", c.alone, c.frames);
  ASSERT_EQ(with.status, 0);
  ASSERT_EQ(rest.status, 0);
  ASSERT_EQ(alone.status, 0);
  const long frame = with.frame_of({stop_event}, c.stop_from);
  ASSERT_GT(frame, 0) << "no " << stop_event << " in the trace";
  const std::size_t stop = with.sample(frame);
  const int rate = with.mix.rate;
  const Signal gone = minus(with.mix.channels[0], rest.mix.channels[0]);
  const Signal& whole = alone.mix.channels[0];
  ASSERT_GT(peak(alone.mix, stop - static_cast<std::size_t>(rate / 50), stop), 0.01) << "the stopped sound sounds";

  const Fall f = fall_after(gone, whole, rate, stop);
  std::printf("%s: -3 dB at %.1f ms, -40 dB at %.1f ms after the stop\n", c.name, f.at_3db_ms, f.at_40db_ms);
  ASSERT_GE(f.at_3db_ms, 0) << "it does not fall";
  ASSERT_GE(f.at_40db_ms, 0) << "it does not fall 40 dB";
  EXPECT_GE(f.at_40db_ms - f.at_3db_ms, 4.0) << "from -3 to -40 dB";
  EXPECT_LE(f.at_40db_ms, 12.0) << "gone within a fade and the limiter's look-ahead";

  // No burst of high frequencies: the 2 ms after the stop, as the output has it, hold no more
  // energy above 8 kHz than the 20 ms before it.
  const std::size_t heard = stop + static_cast<std::size_t>(f.begins_ms * rate / 1000);
  const double before = high_band_power(gone, rate, heard - static_cast<std::size_t>(rate / 50), heard);
  const double after = high_band_power(gone, rate, heard, heard + static_cast<std::size_t>(rate / 500));
  std::printf("%s: above 8 kHz %.1f dB after against before\n", c.name, 10 * std::log10(after / before));
  EXPECT_LE(after, before);
}

TEST(Mix, TheStopButtonFadesTheRhythmOut) {
  const std::string start = enter_keyboard() + tap(20, "aa_1_bos");
  expect_a_clean_stop({"stop-button", start + tap(83, "stopp"), enter_keyboard(), start, 120, 80},
                      "\"event\":\"stop_all\"");
}

TEST(Mix, AStopListFadesTheNoteItStops) {
  // Instrument 38 (bank D, button s_38): the zurna and the ney, each stopping its own notes.
  const std::string bank = enter_keyboard() + tap(20, "sesbank_d_kapali") + tap(30, "s_38");
  expect_a_clean_stop({"stop-list", bank + finger(0, 0, 50, 60) + finger(1, 1, 85, 30),
                       bank + finger(1, 1, 85, 30), bank + finger(0, 0, 50, 60), 130, 80},
                      "\"event\":\"stop\"");
}

TEST(Mix, StartingARhythmFadesWhatPlayed) {
  const std::string first = tap(20, "aa_1_bos"), second = tap(83, "aa_2_bos");
  expect_a_clean_stop({"rhythm-start", enter_keyboard() + first + second, enter_keyboard() + second,
                       enter_keyboard() + first, 120, 80},
                      "\"event\":\"stop_all\"");
}

}  // namespace
}  // namespace dk::mixtest
