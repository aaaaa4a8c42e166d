/*
 * Prints loudness and peak figures for a long scripted performance, as a table to read: its one
 * assertion is that the run succeeded. The script is built with a running frame counter, played
 * once, and the trace then tells which stretch of the mix belongs to which sound.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include "tests/mix/measure.h"
#include "tests/mix/scene.h"
namespace dk::mixtest {
namespace {
TEST(MixSurvey, Print) {
  std::string s = enter_keyboard();
  long f = 20;
  for (const char* b : {"s7", "s8", "s10", "s3", "s1"}) {
    s += tap(f, b);
    f += 20;
    // A note is held 40 of its 120 frames, leaving 80 frames before the next one starts.
    for (int k : {0, 2, 4, 7}) { s += finger(0, k, f, 40); f += 120; }
  }
  for (const char* bank : {"", "bankB_kapali", "bankD_kapali", "bankE_kapali"}) {
    // The empty name taps no bank button, so the first ten loops come from the bank already in
    // effect.
    if (*bank) s += tap(f, bank);
    f += 10;
    for (int slot = 1; slot <= 10; ++slot) { s += tap(f, "aa_" + std::to_string(slot) + "_bos"); f += 150; }
  }
  s += tap(f, "stopp"); f += 30;
  for (int k = 0; k < 6; ++k) { s += press_key(f, 161); f += 100; s += press_key(f, 17); f += 100; }
  for (const char* pad : {"cosku", "islik", "zilgit", "ziller"}) { s += tap(f, pad); f += 150; }
  const Scene sc = play_scene("survey", s, f + 60);
  ASSERT_EQ(sc.status, 0);
  for (auto& l : sc.trace) if (l.find("dump") == std::string::npos && l.find("\"play\"") == std::string::npos && l.find("pitch") == std::string::npos) std::printf("T %s\n", l.c_str());
  // every play: loudness of loudest 400 ms from its frame to next play of another start frame
  std::vector<std::pair<long, std::string>> starts;
  for (auto& line : sc.trace) {
    if (line.find("\"event\":\"play\"") == std::string::npos) continue;
    const auto at = line.find("\"sound\":\"") + 9;
    starts.emplace_back(std::stol(line.substr(line.find("\"frame\":") + 8)), line.substr(at, line.find('"', at) - at));
  }
  // Sounds started in one frame share a window and so print the same levels: with starts at 40, 40
  // and 160, the first two both measure frames 40 to 160. This relies on the trace being in frame
  // order.
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // The last sound is measured to the end of the mix, converted from samples to frames.
    long end = sc.mix.frames() * 60 / sc.mix.rate;
    for (std::size_t j = i + 1; j < starts.size(); ++j) if (starts[j].first > starts[i].first) { end = starts[j].first; break; }
    std::printf("%5ld %-14s %6.1f LUFS400 %6.1f LU50 peak %6.1f\n", starts[i].first, starts[i].second.c_str(),
      loudest(sc.mix, sc.sample(starts[i].first), sc.sample(end), 400), loudest(sc.mix, sc.sample(starts[i].first), sc.sample(end), 50),
      db(peak(sc.mix, sc.sample(starts[i].first), sc.sample(end))));
  }
}
}
}
