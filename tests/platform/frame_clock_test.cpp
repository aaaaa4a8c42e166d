// The window run's frame clock, on a clock of the test's own.
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace dk {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kPoll = 0.0005;  // the main loop looks at the clock this often

// Runs the clock from 0 to `seconds`, polling every `kPoll`, hurrying at the given moments;
// returns the times at which frames ran.
std::vector<double> run(double seconds, const std::vector<double>& presses = {}) {
  FrameClock clock(kStep);
  std::vector<double> frames;
  std::size_t next = 0;
  for (int i = 0; i * kPoll <= seconds; ++i) {
    const double now = i * kPoll;
    for (; next < presses.size() && presses[next] <= now; ++next) clock.hurry();
    for (int n = clock.due(now); n > 0; --n) frames.push_back(now);
  }
  return frames;
}

// The most frames in any one second of the run.
int most_in_a_second(const std::vector<double>& frames) {
  std::deque<double> window;
  std::size_t most = 0;
  for (double t : frames) {
    window.push_back(t);
    while (window.front() <= t - 1.0) window.pop_front();
    most = std::max(most, window.size());
  }
  return static_cast<int>(most);
}

TEST(FrameClock, UntouchedItTicksSixtyTimesASecondStartingAtOnce) {
  const auto frames = run(10.0);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), 0.0);
  EXPECT_NEAR(static_cast<double>(frames.size()), 601, 1);
  for (std::size_t i = 1; i < frames.size(); ++i) ASSERT_NEAR(frames[i] - frames[i - 1], kStep, kPoll + 1e-9);
}

TEST(FrameClock, APressRunsTheNextFrameAtOnceAndTheTickAfterCountsFromIt) {
  const double press = 10 * kStep + 0.004;  // 4 ms after a tick
  const auto frames = run(1.0, {press});
  std::size_t at = 0;
  while (at < frames.size() && frames[at] < press) ++at;
  ASSERT_LT(at + 1, frames.size());
  EXPECT_NEAR(frames[at], press, kPoll + 1e-9) << "the press's frame waits for no tick";
  EXPECT_NEAR(frames[at + 1] - frames[at], kStep, kPoll + 1e-9) << "the tick after counts from that frame";
}

TEST(FrameClock, APressWhileAFrameIsDueRunsThatFrameOnly) {
  FrameClock clock(kStep);
  ASSERT_EQ(clock.due(0), 1);
  clock.hurry();
  EXPECT_EQ(clock.due(kStep), 1);
  EXPECT_EQ(clock.due(kStep + 0.001), 0) << "the press was served by the frame that was due";
}

TEST(FrameClock, PressesAtRandomMomentsKeepTheFrameCount) {
  // From a slow melody to a trill of ten fingers: presses every 5 to 400 ms, for a minute.
  for (const double gap : {0.4, 0.1, 0.03, 0.005}) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(0.5 * gap, 1.5 * gap);
    std::vector<double> presses;
    for (double t = spread(random); t < 60; t += spread(random)) presses.push_back(t);
    const auto frames = run(60.0, presses);
    EXPECT_NEAR(static_cast<double>(frames.size()), 3601, 2) << "presses every " << gap << " s";
    EXPECT_LE(most_in_a_second(frames), 62) << "presses every " << gap << " s";
  }
}

TEST(FrameClock, PressesAFewFramesApartAllRunAtOnce) {
  // A melody: a press every 150 to 450 ms, each at a random moment of the tick.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> spread(0.15, 0.45);
  std::vector<double> presses;
  for (double t = 0.1; t < 30; t += spread(random)) presses.push_back(t);
  const auto frames = run(30.0, presses);
  int late = 0;
  for (double p : presses) {
    const auto f = std::lower_bound(frames.begin(), frames.end(), p - 1e-9);
    if (f == frames.end() || *f - p > kPoll + 1e-9) ++late;
  }
  EXPECT_EQ(late, 0) << "of " << presses.size() << " presses";
}

TEST(FrameClock, AfterAStallItGoesOnFromNow) {
  FrameClock clock(kStep);
  ASSERT_EQ(clock.due(0), 1);
  EXPECT_EQ(clock.due(2.0), 1) << "a second's frames are not caught up";
  EXPECT_EQ(clock.due(2.0 + kStep / 2), 0);
  EXPECT_EQ(clock.due(2.0 + kStep), 1);
  // A short hitch is caught up, frame by frame.
  EXPECT_EQ(clock.due(2.0 + 4.5 * kStep), 3);
}

TEST(FrameClock, OnlyAKeyGoingDownOrATouchBeginningHurries) {
  const struct {
    InputEvent::Kind kind;
    bool hurries;
  } cases[] = {{InputEvent::KeyDown, true},
               {InputEvent::TouchDown, true},
               {InputEvent::KeyUp, false},
               {InputEvent::TouchMove, false},
               {InputEvent::TouchUp, false}};
  for (const auto& c : cases) EXPECT_EQ(hurries_frame({c.kind, 0, 0, 0}), c.hurries) << c.kind;
}

TEST(FrameClock, WaitSaysHowLongToTheNextTick) {
  FrameClock clock(kStep);
  EXPECT_EQ(clock.wait(0), 0);
  ASSERT_EQ(clock.due(1.0), 1);
  EXPECT_NEAR(clock.wait(1.0 + 0.005), kStep - 0.005, 1e-12);
  EXPECT_EQ(clock.wait(2.0), 0);
}

}  // namespace
}  // namespace dk
