// The sound interface and its rules, on the recording back end.
#include <gtest/gtest.h>

#include <set>

#include "tests/platform/world_rig.h"

namespace dk::test {
namespace {

// Sounds "short" (0.5 s), "long" (10 s) and "note_*" (1 s); anything else is unknown.
HeadlessOptions sound_options(int voices) {
  HeadlessOptions o = WorldRig::make_options();
  o.voices = voices;
  // The length function decides what counts as a sound: a negative length marks the name as
  // unknown. Such a name makes play throw in strict mode; outside it the sound gets a handle but
  // is over after a frame.
  o.sound_length = [](const std::string& name) {
    if (name == "short") return 0.5;
    if (name == "long") return 10.0;
    if (name.rfind("note_", 0) == 0) return 1.0;
    return -1.0;
  };
  return o;
}

class SoundTest : public ::testing::Test {
 protected:
  // Eight voices are more than most tests here fill, so a sound that stops does so by a call or by
  // its length, not for want of a voice.
  SoundTest() : r(sound_options(8)) {
    r.w().sound().set_strict(true);
    // The type has no sprite and exists to carry a step handler, which lets a test make sound
    // calls from inside a frame. It must be defined before the screen below places it.
    r.type("player", "");
    r.screen({{"player", 0, 0}});
  }
  SoundSystem& snd() { return r.w().sound(); }
  const std::vector<TraceRecorder::Event>& events() { return r.hp().recorder().events(); }
  WorldRig r;
};

TEST_F(SoundTest, HandlesAreNeverReused) {
  // The set outlives the rounds, so a handle repeated after stop_all fails the test just as one
  // repeated within a round does.
  std::set<SoundHandle> seen;
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 12; ++k) {  // more than the voices: some do not play, yet get a handle
      const SoundHandle h = snd().play("note_do", 1, false);
      EXPECT_NE(h, 0);
      EXPECT_TRUE(seen.insert(h).second) << "handle " << h << " given twice";
    }
    snd().stop_all();
    // 70 frames outlast the 60 that "note_do" plays, so the next round starts when the old sounds
    // are past their length as well as stopped.
    r.frames(70);
  }
}

TEST_F(SoundTest, StopByAssetAlsoStopsInstancesStartedEarlierInTheSameFrame) {
  SoundHandle before = snd().play("note_do", 1, false);
  // This frame puts the start of `before` in an earlier frame than the three plays below.
  r.frames();
  std::vector<SoundHandle> now;
  r.w().type("player").step = [&](World& w, Instance&) {
    now.push_back(w.sound().play("note_do", 1, false));
    now.push_back(w.sound().play("note_do", 1, true));
    now.push_back(w.sound().play("note_re", 1, false));
    w.sound().stop("note_do");
  };
  r.frames();
  // Without this the next frame would play and stop the sounds again, and the last check would no
  // longer be about now[1].
  r.w().type("player").step = nullptr;
  EXPECT_FALSE(snd().playing(before));
  EXPECT_FALSE(snd().playing(now[0]));
  EXPECT_FALSE(snd().playing(now[1]));
  EXPECT_TRUE(snd().playing(now[2])) << "another asset plays on";
  EXPECT_EQ(snd().playing_count("note_do"), 0);
  r.frames();
  EXPECT_FALSE(snd().playing(now[1])) << "a stopped loop stays stopped";
}

TEST_F(SoundTest, StopAllStopsEverySound) {
  const SoundHandle a = snd().play("long", 10, true);
  const SoundHandle b = snd().play("note_mi", 1, false);
  snd().stop_all();
  EXPECT_FALSE(snd().playing(a));
  EXPECT_FALSE(snd().playing(b));
  // Stopping all is a single act, not a lasting mute: the same asset can be played again at once.
  const SoundHandle c = snd().play("long", 10, true);
  EXPECT_TRUE(snd().playing(c));
}

TEST_F(SoundTest, InstanceFollowsItsAssetsPitchLiveUntilItsOwnIsSet) {
  const SoundHandle a = snd().play("long", 10, true);
  const SoundHandle b = snd().play("long", 10, true);
  EXPECT_EQ(snd().effective_pitch(a), 1);
  snd().set_asset_pitch("long", 1.2);
  EXPECT_DOUBLE_EQ(snd().effective_pitch(a), 1.2) << "live, also for an instance already playing";
  // From here on a has its own pitch while b still follows the asset, so the change to 1.4 must
  // reach b alone.
  snd().set_pitch(a, 0.9);
  snd().set_asset_pitch("long", 1.4);
  EXPECT_DOUBLE_EQ(snd().effective_pitch(a), 0.9) << "its own pitch, whatever the asset's";
  EXPECT_DOUBLE_EQ(snd().effective_pitch(b), 1.4);
  snd().set_pitch(a, 1.03);
  snd().set_pitch(a, 1.03);
  EXPECT_DOUBLE_EQ(snd().effective_pitch(a), 1.03) << "set twice, not multiplied";
  const SoundHandle c = snd().play("long", 1, false);
  EXPECT_DOUBLE_EQ(snd().effective_pitch(c), 1.4) << "a new instance starts at the asset's pitch";

  // The back end plays each voice at the pitch the instance sounds at.
  const auto& be = r.hp().sound_backend();
  // A multiset, because b and c both sound at 1.4 and which voice holds which instance does not
  // matter.
  std::multiset<double> voiced;
  for (int v = 0; v < be.voice_count(); ++v)
    if (be.voice(v).busy) voiced.insert(be.voice(v).pitch);
  EXPECT_EQ(voiced, (std::multiset<double>{1.03, 1.4, 1.4}));

  // A handle that no longer plays takes no pitch.
  snd().stop("long");
  // Clears the earlier pitch events, so that any event found below comes from the two calls that
  // follow.
  r.hp().recorder().clear();
  snd().set_pitch(a, 2);
  // 0 is the handle that play does not give out, so it stands for no sound.
  snd().set_pitch(0, 2);
  EXPECT_EQ(snd().effective_pitch(a), 0);
  EXPECT_TRUE(r.hp().recorder().of("pitch").empty());
}

TEST_F(SoundTest, RecordsEveryCallInOrderWithItsFrame) {
  SoundHandle loop = 0;
  // The handle is captured by reference because frame 0 sets it and the later frames use it.
  r.w().type("player").step = [&loop](World& w, Instance&) {
    if (w.frame() == 0) loop = w.sound().play("long", 10, true);
    w.sound().set_pitch(loop, 1.1);  // re-applied every frame, also when unchanged
    if (w.frame() == 1) w.sound().set_asset_pitch("short", 0.5);
    if (w.frame() == 2) {
      w.sound().play("short", 1, false);
      w.sound().stop("short");
      w.sound().stop_all();
    }
  };
  r.frames(4);
  std::vector<std::string> got;
  for (const auto& e : events()) {
    // Entering the screen in the fixture records a room event of its own, which is not a sound
    // call.
    if (e.kind == "room") continue;
    std::string s = std::to_string(e.frame) + " " + e.kind;
    if (!e.name.empty()) s += " " + e.name;
    if (e.kind == "play") s += " p" + std::to_string(e.priority) + (e.loop ? " loop" : "");
    // to_string gives "1.100000"; the first three characters keep "1.1".
    if (e.kind == "pitch" || e.kind == "asset_pitch") s += " " + std::to_string(e.value).substr(0, 3);
    got.push_back(s);
  }
  // Four frames run but frame 3 leaves no entry: stop_all ended the loop in frame 2, and a pitch
  // set on a stopped handle is not recorded.
  EXPECT_EQ(got, (std::vector<std::string>{"0 play long p10 loop", "0 pitch 1.1", "1 pitch 1.1", "1 asset_pitch short 0.5",
                                           "2 pitch 1.1", "2 play short p1", "2 stop short", "2 stop_all"}));
}

TEST_F(SoundTest, KnowsWhichInstancesStillPlayFromEachSoundsLength) {
  struct Case {
    const char* sound;
    double pitch;
    bool loop;
    int frames_playing;  // at 60 frames a second; -1: still playing after 1000 frames
  };
  // Frames are length / pitch * 60: "short" at pitch 2 lasts 0.5 / 2 = 0.25 s, or 15 frames, and
  // at 0.5 it lasts 1 s, or 60.
  const std::vector<Case> cases = {
      {"short", 1, false, 30}, {"note_la", 1, false, 60}, {"short", 2, false, 15},
      {"short", 0.5, false, 60}, {"short", 1, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sound) + " at " + std::to_string(c.pitch));
    snd().stop_all();
    const SoundHandle h = snd().play(c.sound, 1, c.loop);
    // Set before any frame runs, so the whole length plays at this pitch.
    snd().set_pitch(h, c.pitch);
    int n = 0;
    // The limit ends the wait for a looping sound, which would otherwise never finish.
    while (snd().playing(h) && n < 1000) {
      r.frames();
      ++n;
    }
    EXPECT_EQ(n, c.frames_playing < 0 ? 1000 : c.frames_playing);
  }
  EXPECT_THROW(snd().play("misspelt", 1, false), std::logic_error);
}

TEST(Sound, UnknownSoundOutsideStrictModePlaysNoTime) {
  // The rig makes only the world strict; the sound system stays lenient unless a test asks, as the
  // SoundTest fixture does.
  WorldRig r(sound_options(4));
  const SoundHandle h = r.w().sound().play("unknown", 1, false);
  EXPECT_NE(h, 0);
  r.frames();
  EXPECT_FALSE(r.w().sound().playing(h));
}

// When no voice is free, a new sound takes the voice of the lowest-priority, oldest instance whose
// priority is not above its own, or does not play.
TEST(Sound, PrioritiesWhenNoVoiceIsFree) {
  struct Case {
    const char* what;
    std::vector<int> busy;  // priorities of the playing instances, oldest first
    int priority;           // of the new sound
    int taken;              // index of the instance that loses its voice, -1 for none
  };
  // In the third case the new priority is 3 and the playing ones are 2, 1, 1: the lowest is 1, and
  // the older of those two is index 1.
  const std::vector<Case> cases = {
      {"equal priorities: the oldest", {1, 1, 1}, 1, 0},
      {"the lowest priority, though newer", {5, 3, 4}, 5, 1},
      {"the oldest of the lowest", {2, 1, 1}, 3, 1},
      {"never one above its own", {10, 10, 10}, 1, -1},
      {"not above: equal counts", {10, 5, 10}, 5, 1},
      {"a higher priority takes a lower one", {1, 10, 1}, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Three voices for three looping sounds, so none is free when the new sound comes.
    WorldRig r(sound_options(3));
    SoundSystem& s = r.w().sound();
    std::vector<SoundHandle> playing;
    for (int p : c.busy) {
      playing.push_back(s.play("long", p, true));
      r.frames();  // older and newer by start order
    }
    r.hp().recorder().clear();
    const SoundHandle h = s.play("note_do", c.priority, false);
    for (std::size_t k = 0; k < playing.size(); ++k)
      EXPECT_EQ(s.playing(playing[k]), static_cast<int>(k) != c.taken) << "instance " << k;
    EXPECT_EQ(s.playing(h), c.taken >= 0);
    // A play is recorded even when it gets no voice; `voiced` tells the two outcomes apart.
    const auto plays = r.hp().recorder().of("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].handle, h);
    EXPECT_EQ(plays[0].voiced, c.taken >= 0);
  }
}

TEST(Sound, AVoiceFreedByASoundThatEndedIsTakenFirst) {
  WorldRig r(sound_options(2));
  SoundSystem& s = r.w().sound();
  // Its priority equals that of the later "note_do", so it would lose its voice if the ended
  // "short" still counted as busy.
  const SoundHandle old = s.play("long", 1, true);
  const SoundHandle quick = s.play("short", 10, false);
  r.frames(30);  // "short" is over
  const SoundHandle h = s.play("note_do", 1, false);
  EXPECT_TRUE(s.playing(h));
  EXPECT_TRUE(s.playing(old)) << "no voice was taken";
  EXPECT_FALSE(s.playing(quick));
}

}  // namespace
}  // namespace dk::test
