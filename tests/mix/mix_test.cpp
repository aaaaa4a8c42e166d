// The mix a player hears: the program's own game, driven by input scripts, its loopback mix
// written to a file and measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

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
  EXPECT_LE(db(busy), -6.0);
  EXPECT_EQ(beyond_full_scale(s.mix), 0u);
  // The scene is what it says: the loop, bass notes under the notes, the accents.
  const auto plays = s.plays();
  EXPECT_EQ(std::count(plays.begin(), plays.end(), "cak2"), 1);
  EXPECT_GE(std::count_if(plays.begin(), plays.end(), [](const std::string& p) { return p.rfind("bas", 0) == 0; }), 5);
  // Accent set 6's first key plays one of these two.
  EXPECT_EQ(std::count(plays.begin(), plays.end(), "dav_i_fa") + std::count(plays.begin(), plays.end(), "vurgu_224"),
            3);
}

// A stop heard in the mix: the scene with the stop (`with`), the same scene without the stopped
// sound (`rest`), and the stopped sound let play on alone (`alone`). `with` minus `rest` is the
// stopped sound as the player hears it go.
struct StopCase {
  const char* name;
  std::string with, rest, alone;
  long frames;
  long stop_frame;  // the frame of the press that stops it
};

void expect_a_clean_stop(const StopCase& c, const std::string& stop_event) {
  SCOPED_TRACE(c.name);
  const Scene with = play_scene(std::string(c.name) + "-with", c.with, c.frames);
  const Scene rest = play_scene(std::string(c.name) + "-rest", c.rest, c.frames);
  const Scene alone = play_scene(std::string(c.name) + "-alone", c.alone, c.frames);
  ASSERT_EQ(with.status, 0);
  ASSERT_EQ(rest.status, 0);
  ASSERT_EQ(alone.status, 0);
  // To the program the stop is at once: in the trace, in the frame of the press.
  const long frame = with.frame_of({stop_event}, c.stop_frame - 5);
  ASSERT_EQ(frame, c.stop_frame) << stop_event;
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
  expect_a_clean_stop({"stop-button", start + tap(83, "stopp"), enter_keyboard(), start, 120, 83},
                      "\"event\":\"stop_all\"");
}

TEST(Mix, AStopListFadesTheNoteItStops) {
  // Instrument 38 (bank D, button s_38): the zurna and the ney, each stopping its own notes.
  const std::string bank = enter_keyboard() + tap(20, "sesbank_d_kapali") + tap(30, "s_38");
  expect_a_clean_stop({"stop-list", bank + finger(0, 0, 50, 60) + finger(1, 1, 85, 30),
                       bank + finger(1, 1, 85, 30), bank + finger(0, 0, 50, 60), 130, 85},
                      "\"event\":\"stop\"");
}

TEST(Mix, StartingARhythmFadesWhatPlayed) {
  const std::string first = tap(20, "aa_1_bos"), second = tap(83, "aa_2_bos");
  expect_a_clean_stop({"rhythm-start", enter_keyboard() + first + second, enter_keyboard() + second,
                       enter_keyboard() + first, 120, 83},
                      "\"event\":\"stop_all\"");
}

TEST(Mix, TheClicksOfEnteringTheKeyboardLieWellUnderANote) {
  // Room0 starts the button click four times in its first frame; then one button's click, then a
  // note of the instrument it chose (the kanun, button s7).
  const Scene s = play_scene("clicks", enter_keyboard() + tap(20, "s7") + finger(0, 0, 60, 40), 130);
  ASSERT_EQ(s.status, 0);
  ASSERT_EQ(s.mix.rate, 48000) << "the loudness filters are those of 48 kHz";
  const long entered = s.frame_of({"\"room\":\"room0\""});
  ASSERT_GE(entered, 0);
  const auto plays = s.plays();
  ASSERT_EQ(std::count(plays.begin(), plays.end(), "dugme_ses"), 5);
  // Loudness over 50 ms windows: a click lasts 80 ms.
  const double four = loudest(s.mix, s.sample(entered), s.sample(19), 50);
  const double one = loudest(s.mix, s.sample(20), s.sample(50), 50);
  const double note = loudest(s.mix, s.sample(60), s.sample(120), 50);
  std::printf("four clicks %.1f LUFS, one click %.1f, a note %.1f (50 ms windows)\n", four, one, note);
  EXPECT_LE(four, note - 12);
  EXPECT_LE(one, note - 12);
  EXPECT_NEAR(four, one, 1.0) << "four clicks at once sound as one";
}

double median(std::vector<double> v) {
  if (v.empty()) return -200;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The balance of what a player plays together: notes of five instruments, the loops of four
// rhythm banks, the accents of four accent sets (the loop stopped), then the four effect pads.
// Each sound's loudness is that of its loudest 400 ms before the next sound starts.
TEST(Mix, LoopsLieUnderTheNotesAndAccentsAndPadsBesideThem) {
  std::string s = enter_keyboard();
  std::map<std::string, std::pair<long, long>> phases;  // kind: frames [from, to)
  long f = 20;
  for (const char* button : {"s7", "s8", "s10", "s3", "s1"}) {
    s += tap(f, button);
    f += 20;
    for (int key : {0, 2, 4, 7}) {
      s += finger(0, key, f, 40);
      f += 120;
    }
  }
  phases["note"] = {40, f};
  const long loops = f;
  for (const char* bank : {"", "bankB_kapali", "bankD_kapali", "bankE_kapali"}) {
    if (*bank) s += tap(f, bank);
    f += 10;
    for (int slot = 1; slot <= 10; ++slot) {
      s += tap(f, "aa_" + std::to_string(slot) + "_bos");
      f += 150;
    }
  }
  phases["loop"] = {loops, f};
  const long accents = f;
  // Each bank's first slot sets its accent set: the loop is stopped and both accent keys pressed.
  for (const char* bank : {"bankA_kapali", "bankB_kapali", "bankD_kapali", "bankE_kapali"}) {
    s += tap(f, bank) + tap(f + 10, "aa_1_bos") + tap(f + 20, "stopp");
    f += 40;
    for (int k = 0; k < 3; ++k) {
      s += press_key(f, 161);
      f += 100;
      s += press_key(f, 17);
      f += 100;
    }
  }
  phases["accent"] = {accents, f};
  const long pads = f;
  for (const char* pad : {"cosku", "islik", "zilgit", "ziller"}) {
    s += tap(f, pad);
    f += 150;
  }
  phases["pad"] = {pads, f};
  const Scene sc = play_scene("balance", s, f + 60);
  ASSERT_EQ(sc.status, 0);
  ASSERT_EQ(sc.mix.rate, 48000) << "the loudness filters are those of 48 kHz";

  // Every start of a sound but the click, with the frame the next start comes in.
  std::vector<std::pair<long, std::string>> starts;
  for (const std::string& line : sc.trace) {
    if (line.find("\"event\":\"play\"") == std::string::npos || line.find("dugme_ses") != std::string::npos) continue;
    const auto at = line.find("\"sound\":\"") + 9;
    starts.emplace_back(std::stol(line.substr(line.find("\"frame\":") + 8)), line.substr(at, line.find('"', at) - at));
  }
  std::map<std::string, std::vector<double>> loudness;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const long from = starts[i].first;
    long to = f + 60;
    for (std::size_t j = i + 1; j < starts.size(); ++j)
      if (starts[j].first > from) {
        to = starts[j].first;
        break;
      }
    if (i > 0 && starts[i - 1].first == from) continue;  // sounds started together are heard together
    for (const auto& [kind, span] : phases)
      if (from >= span.first && from < span.second)
        loudness[kind].push_back(loudest(sc.mix, sc.sample(from), sc.sample(to)));
  }
  ASSERT_GE(loudness["note"].size(), 20u);
  ASSERT_GE(loudness["loop"].size(), 40u);
  ASSERT_GE(loudness["accent"].size(), 20u);
  ASSERT_EQ(loudness["pad"].size(), 4u);
  const double note = median(loudness["note"]);
  std::printf("median loudest 400 ms: notes %.1f LUFS, loops %.1f, accents %.1f, pads %.1f\n", note,
              median(loudness["loop"]), median(loudness["accent"]), median(loudness["pad"]));
  EXPECT_NEAR(median(loudness["loop"]), note - 4, 2) << "a loop lies 4 dB under a note";
  EXPECT_NEAR(median(loudness["accent"]), note, 3);
  for (double pad : loudness["pad"]) EXPECT_NEAR(pad, note, 3) << "an effect pad";
}

}  // namespace
}  // namespace dk::mixtest
