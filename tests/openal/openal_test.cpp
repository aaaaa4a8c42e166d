// The OpenAL back end through the loopback device: what the mix really holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/openal/openal_sound.h"
#include "platform/sound.h"
#include "tests/openal/tone.h"

namespace dk {
namespace {

namespace fs = std::filesystem;
using test::amplitude_at;
using test::left;
using test::measure_hz;
using test::peak;

// Tones written once for the whole suite.
class OpenAl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = new fs::path(fs::temp_directory_path() / ("dokun-openal-" + std::to_string(::getpid())));
    fs::create_directories(*dir_);
    ASSERT_TRUE(test::write_tone(*dir_ / "tone.ogg", 440, 1.0));
    ASSERT_TRUE(test::write_tone(*dir_ / "short.ogg", 440, 0.1));
    // Two seconds outlast every measurement made on these tones, so silence in the mix means a
    // sound was stopped or had no voice, not that it ran out.
    for (int hz : {300, 400, 500, 600, 800, 1000})
      ASSERT_TRUE(test::write_tone(*dir_ / ("t" + std::to_string(hz) + ".ogg"), hz, 2.0));
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not fail
    // the suite.
    fs::remove_all(*dir_, ec);
    delete dir_;
  }

  // A failure is recorded here, but a device that did not open still comes back as null, so
  // callers assert the result before using it. Sound time on a loopback device advances just as
  // far as a test renders, which makes the timings below independent of the clock.
  std::unique_ptr<OpenAlSound> open(int voices = 64) {
    std::string error;
    auto al = OpenAlSound::open_loopback({voices, 100, 48000}, error);
    EXPECT_TRUE(al) << error;
    if (al) {
      EXPECT_TRUE(al->load(*dir_, {"tone", "short", "t300", "t400", "t500", "t600", "t800", "t1000"}, error)) << error;
    }
    return al;
  }

  static std::vector<float> render(OpenAlSound& al, int frames) {
    // Two floats for each frame, one per channel; `seconds` keeps the left one.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    al.render(out.data(), frames);
    return out;
  }
  static std::vector<float> seconds(OpenAlSound& al, double s) {
    return left(render(al, static_cast<int>(s * al.rate())));
  }
  // The frequency heard over the next 0.3 s, after one period to settle.
  static double heard_hz(OpenAlSound& al) {
    render(al, al.period_frames());
    return measure_hz(seconds(al, 0.3), al.rate());
  }

  static fs::path* dir_;
};
fs::path* OpenAl::dir_ = nullptr;

TEST_F(OpenAl, DecodesOggIntoBuffersAndNamesAMissingFile) {
  auto al = open();
  ASSERT_TRUE(al);
  EXPECT_TRUE(al->has("tone"));
  EXPECT_FALSE(al->has("absent"));
  EXPECT_GE(al->voice_count(), 64);

  Pcm pcm;
  std::string error;
  ASSERT_TRUE(decode_file(*dir_ / "short.ogg", pcm, error)) << error;
  EXPECT_NEAR(pcm.seconds(), 0.1, 0.005);
  EXPECT_NEAR(file_seconds(*dir_ / "tone.ogg", error), 1.0, 0.005);

  // One missing name fails the whole load even though t300 is there, and the error names the file
  // that was looked for.
  EXPECT_FALSE(al->load(*dir_, {"t300", "nowhere"}, error));
  EXPECT_NE(error.find((*dir_ / "nowhere.ogg").string()), std::string::npos) << error;
  // A negative length stands for a file that could not be read.
  EXPECT_LT(file_seconds(*dir_ / "nowhere.ogg", error), 0);
}

TEST_F(OpenAl, InstancePitchScalesTheFrequency) {
  struct Case {
    double pitch, hz;
  };
  // The pitch multiplies the 440 Hz of the tone: 440 x 1.03 = 453.2 and 440 x 0.97 = 426.8. The
  // tolerance of half a per cent is about 2 Hz, far less than the 13 Hz between the cases.
  for (const Case c : {Case{1.0, 440}, Case{1.03, 453.2}, Case{0.97, 426.8}}) {
    auto al = open();
    ASSERT_TRUE(al);
    SoundSystem sound(*al);
    const SoundHandle h = sound.play("tone", 1, false);
    sound.set_pitch(h, c.pitch);
    EXPECT_NEAR(heard_hz(*al), c.hz, c.hz * 0.005) << "pitch " << c.pitch;
  }
}

TEST_F(OpenAl, AssetPitchIsFollowedUntilAnInstancePitchIsSet) {
  auto al = open();
  ASSERT_TRUE(al);
  SoundSystem sound(*al);
  sound.set_asset_pitch("tone", 0.9);
  // Looped because the four measurements below take over 1.2 seconds together, longer than the
  // tone of one second.
  const SoundHandle h = sound.play("tone", 1, true);
  EXPECT_NEAR(heard_hz(*al), 396, 396 * 0.005);  // starts at the asset's pitch
  sound.set_asset_pitch("tone", 1.2);
  EXPECT_NEAR(heard_hz(*al), 528, 528 * 0.005);  // follows it live
  sound.set_pitch(h, 1.03);
  EXPECT_NEAR(heard_hz(*al), 453.2, 453.2 * 0.005);
  // If the asset were still followed, 440 x 0.8 = 352 Hz would be heard.
  sound.set_asset_pitch("tone", 0.8);
  EXPECT_NEAR(heard_hz(*al), 453.2, 453.2 * 0.005);  // its own pitch now, whatever the asset's
}

TEST_F(OpenAl, ALoopPlaysOnPastItsLengthAndASingleShotEnds) {
  auto al = open();
  ASSERT_TRUE(al);
  SoundSystem sound(*al);
  const SoundHandle loop = sound.play("short", 1, true);
  // The samples are thrown away; the call is there to let 0.45 s of sound time pass.
  seconds(*al, 0.45);
  EXPECT_TRUE(sound.playing(loop));
  EXPECT_GT(peak(seconds(*al, 0.05)), 0.1f);  // 0.45 s into a 0.1 s sound

  sound.stop_all();
  const SoundHandle once = sound.play("short", 1, false);
  seconds(*al, 0.15);
  EXPECT_FALSE(sound.playing(once));
  EXPECT_EQ(peak(seconds(*al, 0.05)), 0.0f);
}

// A stop fades over one period; the limiter's look-ahead delays the output a little more.
TEST_F(OpenAl, StopsFadeToSilenceWithinTwoPeriods) {
  for (const bool all : {false, true}) {
    auto al = open();
    ASSERT_TRUE(al);
    SoundSystem sound(*al);
    sound.play("t300", 1, true);
    sound.play("t300", 1, false);
    const SoundHandle other = sound.play("t800", 1, false);
    seconds(*al, 0.05);
    if (all)
      sound.stop_all();
    else
      sound.stop("t300");
    render(*al, 2 * al->period_frames());
    const std::vector<float> after = seconds(*al, 0.1);
    EXPECT_LT(amplitude_at(after, al->rate(), 300), 1e-4) << (all ? "stop all" : "stop by asset");
    if (all) {
      EXPECT_EQ(peak(after), 0.0f);
      EXPECT_FALSE(sound.playing(other));
    } else {
      EXPECT_GT(amplitude_at(after, al->rate(), 800), 0.1);  // the other sound plays on
      EXPECT_TRUE(sound.playing(other));
    }
  }
}

TEST_F(OpenAl, WithFourVoicesPriorityDecidesWhoPlays) {
  auto al = open(4);
  ASSERT_TRUE(al);
  ASSERT_EQ(al->voice_count(), 4);
  SoundSystem sound(*al);
  // Headroom for four tones, so that the limiter, idle, leaves their spectrum as it is.
  MixGains quieter;
  quieter.master = 0.4;
  sound.set_mix(quieter);
  std::vector<SoundHandle> low;
  for (const char* name : {"t300", "t400", "t500", "t600"}) low.push_back(sound.play(name, 1, false));
  const SoundHandle high = sound.play("t800", 10, false);
  const SoundHandle none = sound.play("t1000", 0, false);

  EXPECT_FALSE(sound.playing(low[0]));  // the oldest priority-1 voice was taken
  EXPECT_TRUE(sound.playing(high));
  EXPECT_FALSE(sound.playing(none));
  render(*al, 2 * al->period_frames());
  const std::vector<float> mix = seconds(*al, 0.1);
  const int r = al->rate();
  EXPECT_LT(amplitude_at(mix, r, 300), 1e-3);
  for (double hz : {400, 500, 600, 800}) EXPECT_GT(amplitude_at(mix, r, hz), 0.05) << hz << " Hz";
  EXPECT_LT(amplitude_at(mix, r, 1000), 1e-3);
}

TEST_F(OpenAl, AStoppedVoiceIsFreeAtOnceWhileItsSoundFadesOverAPeriod) {
  auto al = open(1);
  ASSERT_TRUE(al);
  SoundSystem sound(*al);
  const SoundHandle first = sound.play("t300", 1, true);
  seconds(*al, 0.05);
  sound.stop("t300");
  EXPECT_FALSE(sound.playing(first));
  const SoundHandle next = sound.play("t800", 1, false);  // the only voice is free again
  EXPECT_TRUE(sound.playing(next));
  EXPECT_EQ(al->fading(), 1);
  // The first period still holds the stopped tone, falling; after it the tone is gone.
  const std::vector<float> fade = left(render(*al, al->period_frames()));
  const std::size_t quarter = fade.size() / 4;
  const std::vector<float> early(fade.begin(), fade.begin() + quarter), late(fade.end() - quarter, fade.end());
  EXPECT_GT(amplitude_at(early, al->rate(), 300), 0.1);
  EXPECT_LT(amplitude_at(late, al->rate(), 300), amplitude_at(early, al->rate(), 300) / 3);
  render(*al, al->period_frames());
  EXPECT_LT(amplitude_at(seconds(*al, 0.1), al->rate(), 300), 1e-4);
  sound.end_frame();
  EXPECT_EQ(al->fading(), 0) << "the fading source is given back";
}

TEST_F(OpenAl, ASoundStartedTwiceInAFrameIsAsLoudAsOnce) {
  auto al = open();
  ASSERT_TRUE(al);
  SoundSystem sound(*al);
  sound.play("tone", 1, true);
  const double once = amplitude_at(seconds(*al, 0.2), al->rate(), 440);
  sound.end_frame();
  sound.stop_all();
  render(*al, 2 * al->period_frames());
  sound.end_frame();
  for (int k = 0; k < 4; ++k) sound.play("tone", 1, true);
  EXPECT_EQ(sound.playing_count("tone"), 4);
  EXPECT_NEAR(amplitude_at(seconds(*al, 0.2), al->rate(), 440), once, once * 0.01);
  // In the next frame it adds: a second start there is a second sound.
  sound.end_frame();
  sound.play("tone", 1, true);
  EXPECT_GT(amplitude_at(seconds(*al, 0.2), al->rate(), 440), once * 1.2);
}

TEST_F(OpenAl, KindsPlayAtTheirGainsAndTheLimiterKeepsTheMixUnderFullScale) {
  auto al = open();
  ASSERT_TRUE(al);
  EXPECT_TRUE(al->limiter());
  SoundSystem sound(*al);
  MixGains mix;
  mix.master = 0.5;
  mix.kind[static_cast<std::size_t>(SoundKind::Loop)] = 0.5;
  mix.kind_of["t400"] = SoundKind::Loop;
  sound.set_mix(mix);
  sound.play("t300", 1, true);  // a note: the master gain
  sound.play("t400", 1, true);  // a loop: a quarter
  const std::vector<float> both = seconds(*al, 0.2);
  EXPECT_NEAR(amplitude_at(both, al->rate(), 400) / amplitude_at(both, al->rate(), 300), 0.5, 0.01);

  // Sixty-four tones at full gain would reach eleven times full scale.
  sound.set_mix({});
  const char* names[] = {"t300", "t400", "t500", "t600", "t800", "t1000"};
  for (int k = 0; k < 64; ++k) {
    sound.end_frame();  // each in a frame of its own, so that they add
    sound.play(names[k % 6], 1, true);
  }
  const std::vector<float> loud = render(*al, al->rate());
  EXPECT_LE(peak(loud), 1.0f + 1e-6f) << "full scale, to a float's rounding";
  EXPECT_GT(peak(loud), 0.5f);
}

// The machine's playback device as OpenAL Soft's null output, whose mixer thread runs real periods
// on the clock: what it reports, read straight from OpenAL by a fresh process (OpenAL reads its
// configuration once, when it opens its first device), with HOME in a folder of the test's.
struct Reported {
  // False as well when the pipe fails, the probe cannot be started or its line is incomplete; the
  // other fields mean nothing then.
  bool opened = false;
  int rate = 0, refresh = 0;
  double latency_ms = 0;  // of a playing source, from the mixer to the output
  DeviceTiming timing;    // what the back end read back
  bool withdrawn = false;
};

// Runs the probe as a child process whose standard output is a pipe, then parses its one line.
// Environment changes are made in the child after the fork, so the test program's own environment
// stays as it was.
Reported probe_device(const fs::path& home, const std::vector<std::pair<std::string, std::string>>& env) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("ALSOFT_CONF");
    // Applied after the variables are cleared, so a case can set ALSOFT_CONF or XDG_CONFIG_HOME
    // again for itself.
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    ::execl(DOKUN_DEVICE_PROBE, DOKUN_DEVICE_PROBE, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buf[256];
  // Reading ends when no process holds the write end any more, which is why the parent closed its
  // copy first. The output is drained before the wait, so the child cannot block on a full pipe
  // while the parent waits for it.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  Reported r;
  int withdrawn = 0;
  // All seven values must be read, in the order the probe prints them. A failed start exits with
  // 127 and is caught by the status check.
  r.opened = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(out.c_str(), "%d %d %lf %d %d %lf %d", &r.rate, &r.refresh, &r.latency_ms, &r.timing.rate,
                         &r.timing.refresh, &r.timing.latency_ms, &withdrawn) == 7;
  r.withdrawn = withdrawn == 1;
  return r;
}

TEST_F(OpenAl, TheDeviceRunsPeriodsOfAtMostSixMillisecondsWithAtMostTwentyQueued) {
  const fs::path home = *dir_ / "home-plain";
  fs::create_directories(home);
  const Reported r = probe_device(home, {});
  ASSERT_TRUE(r.opened);
  ASSERT_GT(r.rate, 0);
  ASSERT_GT(r.refresh, 0);
  const double period_ms = 1000.0 / r.refresh;
  EXPECT_LE(period_ms, 6.0) << r.rate << " Hz, " << r.refresh << " periods a second";
  EXPECT_GT(r.latency_ms, 0);
  EXPECT_LE(r.latency_ms, 20.0) << "queued ahead";
  // The back end reads back what the device uses, not what it asked for.
  EXPECT_EQ(r.timing.rate, r.rate);
  EXPECT_EQ(r.timing.refresh, r.refresh);
  EXPECT_NEAR(r.timing.latency_ms, r.latency_ms, 0.01);
  EXPECT_TRUE(r.withdrawn) << "the program's configuration is withdrawn once the device is open";
}

void write_text(const fs::path& file, const std::string& text) {
  // Some cases keep their file in a subfolder that does not exist yet.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST_F(OpenAl, AUsersOwnConfigurationDecidesThePeriod) {
  // Far from the program's own periods: at 48000 Hz, 2048 frames last about 43 ms, against the 10
  // ms demanded above, so the result shows whose configuration was used.
  const std::string users = "[general]\nperiod_size = 2048\nperiods = 4\n";
  struct Case {
    const char* file;  // under the test's HOME
    std::vector<std::pair<std::string, std::string>> env;
  };
  const Case cases[] = {
      {"mine.conf", {{"ALSOFT_CONF", "mine.conf"}}},
      {".alsoftrc", {}},
      {".config/alsoft.conf", {}},
      {"xdg/alsoft.conf", {{"XDG_CONFIG_HOME", "xdg"}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A home for each case, so the file written for one cannot be found by the next.
    const fs::path home = *dir_ / ("home-" + std::to_string(n++));
    write_text(home / c.file, users);
    std::vector<std::pair<std::string, std::string>> env;
    // The values in the table are relative to the case's home and become full paths here.
    for (const auto& [k, v] : c.env) env.emplace_back(k, (home / v).string());
    const Reported r = probe_device(home, env);
    ASSERT_TRUE(r.opened) << c.file;
    // Whole-number division, as the refresh is an integer: 48000 / 2048 gives 23.
    EXPECT_EQ(r.refresh, r.rate / 2048) << c.file;
    EXPECT_TRUE(r.withdrawn) << c.file;
  }
}

// The program's configuration lives in no folder: a program killed after offering it, before its
// device was open, leaves nothing in the temporary folder.
TEST_F(OpenAl, AProgramKilledDuringItsStartLeavesNoConfigurationBehind) {
  const fs::path home = *dir_ / "home-killed";
  const fs::path tmp = *dir_ / "tmp-killed";
  fs::create_directories(home);
  fs::create_directories(tmp);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("ALSOFT_CONF");
    ::execl(DOKUN_DEVICE_PROBE, DOKUN_DEVICE_PROBE, "offer", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  const std::string expected = kDeviceConfiguration;
  std::string got;
  char buf[256];
  for (ssize_t n; got.size() < expected.size() && (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    got.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  EXPECT_EQ(got, expected) << "the configuration OpenAL is given to read";
  const auto left_behind = [&] {
    std::string names;
    for (const auto& e : fs::directory_iterator(tmp)) names += e.path().filename().string() + " ";
    return names;
  };
  EXPECT_EQ(left_behind(), "") << "while the program starts";
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(left_behind(), "") << "once it was killed";
}

}  // namespace
}  // namespace dk
