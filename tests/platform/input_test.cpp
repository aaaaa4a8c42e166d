// Touches, virtual keys, hardware key codes and the seeded random choice.
#include <gtest/gtest.h>

#include <map>

#include "tests/platform/world_rig.h"

namespace dk::test {
namespace {

using Log = std::vector<std::string>;

// A button 10 x 10 at (100, 100) and a second one at (200, 100), each logging its touch events.
class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b1", "b2"}) {
      ObjectType& t = r.type(name, "box");
      const std::string n = name;
      t.press = r.note_at(n + " press");
      t.hold = r.note_at(n + " hold");
      t.release = r.note_at(n + " release");
    }
    r.type("anywhere", "").release_anywhere = r.note_at("anywhere");
    r.screen({{"b1", 100, 100}, {"b2", 200, 100}, {"anywhere", 0, 0}});
  }
  WorldRig r;
};

TEST_F(TouchTest, PressHoldAndReleaseOnTheInstance) {
  r.down(0, 105, 105);
  r.frames(2);
  r.up(0);
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"b1 press@0", "b1 hold@0", "b1 hold@1", "b1 hold@2", "b1 release@2", "anywhere@2"}));
}

TEST_F(TouchTest, HoldAfterSlidingOntoAnInstanceAndReleaseWhereTheTouchEnds) {
  r.down(0, 50, 50);  // on nothing
  r.frames();
  r.move(0, 105, 105);
  r.frames();
  r.move(0, 205, 105);
  r.frames();
  r.up(0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"b1 hold@1", "b2 hold@2", "b2 hold@3", "b2 release@3", "anywhere@3"}));
}

TEST_F(TouchTest, DownAndUpInOneFrameStillPressesHoldsAndReleases) {
  r.down(0, 105, 105);
  r.up(0);
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"b1 press@0", "b1 hold@0", "b1 release@0", "anywhere@0"}));
}

TEST_F(TouchTest, UpAndDownAgainInOneFrameLosesNeitherTheReleaseNorThePress) {
  r.down(0, 105, 105);
  r.frames();
  r.up(0);
  r.down(0, 205, 105);  // a quick second tap with the same finger id, elsewhere
  r.up(0);
  r.frames(3);
  EXPECT_EQ(r.log, (Log{"b1 press@0", "b1 hold@0", "b1 hold@1", "b1 release@1", "anywhere@1", "b2 press@2",
                        "b2 hold@2", "b2 release@2", "anywhere@2"}));
}

TEST_F(TouchTest, TenTouchesAtOnceEachReleasingAnywhere) {
  for (int id = 0; id < kMaxTouches; ++id) r.down(id, id % 2 ? 205 : 105, 105);
  r.down(kMaxTouches, 105, 105);  // an eleventh touch is not taken
  r.frames();
  std::map<std::string, int> n;
  for (const auto& e : r.log) ++n[e];
  EXPECT_EQ(n["b1 press@0"], 5);
  EXPECT_EQ(n["b2 press@0"], 5);
  EXPECT_EQ(n["b1 hold@0"], 1) << "hold runs once a frame, however many touches";
  EXPECT_EQ(n["b2 hold@0"], 1);
  r.log.clear();
  for (int id = 0; id < kMaxTouches; ++id) r.up(id);
  r.frames();
  n.clear();
  for (const auto& e : r.log) ++n[e];
  EXPECT_EQ(n["b1 release@1"], 5);
  EXPECT_EQ(n["anywhere@1"], 10);
}

TEST(Touch, HitAreaIsTheSpriteBoxAtTheInstancesScale) {
  struct Case {
    double xscale, yscale;
    double px, py;
    bool hit;
  };
  // "big" is 20 x 20 with its origin at its centre; the instance stands at (100, 100).
  const std::vector<Case> cases = {
      {1, 1, 100, 100, true},   {1, 1, 90, 90, true},    {1, 1, 110, 100, false}, {1, 1, 89.5, 100, false},
      {2, 1, 115, 100, true},   {2, 1, 79, 100, false},  {2, 1, 100, 111, false}, {0.5, 0.5, 94.9, 100, false},
      {0.5, 0.5, 95, 95, true}, {-1, 1, 95, 100, true},  {0, 1, 100, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.xscale) + " x " + std::to_string(c.yscale) + " at " + std::to_string(c.px) +
                 ", " + std::to_string(c.py));
    WorldRig r;
    r.type("t", "big").press = r.note("press");
    r.screen({{"t", 100, 100}});
    Instance& i = *r.w().first("t");
    i.xscale = c.xscale;
    i.yscale = c.yscale;
    i.alpha = 0;  // alpha does not matter
    r.down(0, c.px, c.py);
    r.frames();
    EXPECT_EQ(r.log, c.hit ? Log{"press"} : Log{});
  }
}

TEST(Touch, InstanceMadeByAPressTakesTouchesFromTheNextFrame) {
  WorldRig r;
  ObjectType& maker = r.type("maker", "box");
  maker.press = [](World& w, Instance& self) { w.create("made", self.x, self.y); };
  ObjectType& made = r.type("made", "box");
  made.hold = r.note_at("made hold");
  r.screen({{"maker", 0, 0}});
  r.down(0, 5, 5);
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"made hold@1"}));
}

// A prompt that takes touches (depth -10, 20 x 20 centred at (105, 105)) over b1, with a button
// of its own drawn over it: a touch that goes down on the prompt, or lies on it, reaches only the
// prompt and what is drawn over it, wherever it then moves; b2 and other touches go on as before.
TEST_F(TouchTest, ATouchOnAnInstanceThatTakesTouchesReachesNothingDrawnUnderIt) {
  ObjectType& prompt = r.type("prompt", "big", -10);
  prompt.takes_touch = true;
  prompt.press = r.note_at("prompt press");
  r.type("ok", "box", -11).press = r.note_at("ok press");
  r.w().create("prompt", 105, 105);
  r.w().create("ok", 100, 100);

  // Virtual keys lie under everything drawn: one under the prompt, one under b2.
  r.w().input().add_vkey(100, 100, 10, 10, 96);
  r.w().input().add_vkey(200, 100, 10, 10, 97);

  r.down(0, 105, 105);  // on b1, under the prompt and its button
  r.frames();
  EXPECT_FALSE(r.w().input().held(96));
  r.move(0, 205, 105);  // slides onto b2: still the prompt's touch
  r.frames();
  EXPECT_FALSE(r.w().input().held(97));
  r.up(0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"prompt press@0", "ok press@0"}));

  r.log.clear();
  r.down(1, 205, 105);  // elsewhere: reaches b2 as before, then slides onto the prompt, where it
  r.frames();           // holds nothing under it and ends without a release anywhere
  r.move(1, 101, 101);
  r.frames();
  r.up(1);
  r.frames();
  EXPECT_EQ(r.log, (Log{"b2 press@3", "b2 hold@3"}));

  r.log.clear();
  r.down(2, 205, 105);  // a second finger elsewhere is not held back by one on the prompt
  r.down(3, 104, 104);
  r.frames();
  EXPECT_TRUE(r.w().input().pressed(97));
  EXPECT_FALSE(r.w().input().held(96));
  r.up(2);
  r.up(3);
  r.frames();
  EXPECT_EQ(r.log, (Log{"b2 press@6", "prompt press@6", "ok press@6", "b2 hold@6", "b2 hold@7", "b2 release@7",
                        "anywhere@7"}));
}

// A knob that takes touches (depth -5) and a hint drawn over b2 (depth -20): a finger that went
// down on the knob is the knob's until it lifts, so neither what it slides onto nor what is drawn
// over that answers it.
TEST_F(TouchTest, ATouchThatWentDownOnATakerReachesNothingItSlidesOnto) {
  ObjectType& knob = r.type("knob", "box", -5);
  knob.takes_touch = true;
  knob.hold = r.note_at("knob hold");
  knob.release_anywhere = r.note_at("knob anywhere");
  ObjectType& hint = r.type("hint", "box", -20);
  hint.hold = r.note_at("hint hold");
  hint.release = r.note_at("hint release");
  r.w().create("knob", 300, 100);
  r.w().create("hint", 200, 100);
  r.down(0, 305, 105);
  r.frames();
  r.move(0, 205, 105);  // onto b2 and the hint over it
  r.frames();
  r.up(0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"knob hold@0", "knob anywhere@2"}));
}

// A notice that takes touches only while seen lets them through while its alpha is 0.
TEST_F(TouchTest, ANoticeTakesTouchesOnlyWhileItIsSeen) {
  ObjectType& notice = r.type("notice", "box", -10);
  notice.takes_touch = true;
  notice.takes_touch_only_seen = true;
  Instance* n = &r.w().create("notice", 100, 100);
  n->alpha = 0;
  r.down(0, 105, 105);
  r.up(0);
  r.frames();
  n->alpha = 0.2;
  r.down(0, 105, 105);
  r.up(0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"b1 press@0", "b1 hold@0", "b1 release@0", "anywhere@0"}));
}

// ---- virtual keys and key codes ----

// A row of three keys 10 wide: codes 96, 37, 38 at x 0, 10, 20; y 0 to 10.
class VKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    k96 = in.add_vkey(0, 0, 10, 10, 96);
    k37 = in.add_vkey(10, 0, 10, 10, 37);
    k38 = in.add_vkey(20, 0, 10, 10, 38);
  }
  // One frame; returns "down:..." and "held:..." of the codes of the row.
  std::string frame() {
    in.begin_frame();
    std::string s = "down";
    for (int c : in.pressed_codes()) s += " " + std::to_string(c);
    s += " / held";
    for (int c : in.held_codes()) s += " " + std::to_string(c);
    return s;
  }
  Input in;
  int k96 = 0, k37 = 0, k38 = 0;
};

TEST_F(VKeyTest, EveryTouchThatBeginsInsideOrSlidesInGoesDownWhateverOthersHold) {
  in.touch_down(0, 5, 5);
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.touch_move(0, 7, 6);  // moving inside the key is no new down
  EXPECT_EQ(frame(), "down / held 96");
  in.touch_down(1, 6, 6);  // a second finger on a key already held goes down again
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.touch_down(2, 25, 5);
  EXPECT_EQ(frame(), "down 38 / held 38 96");
  in.touch_move(2, 8, 5);  // a third finger sliding onto the held key goes down too
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.touch_up(1);
  in.touch_up(2);
  EXPECT_EQ(frame(), "down / held 96");
  in.touch_up(0);  // the first lifts in the very frame a new finger lands: the new one goes down
  in.touch_down(3, 5, 5);
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.touch_up(3);
  EXPECT_EQ(frame(), "down / held 96");
  EXPECT_EQ(frame(), "down / held");
  EXPECT_FALSE(in.any_held());
}

TEST_F(VKeyTest, AFingerSlidingAlongTheKeysPlaysEachKeyItReaches) {
  in.touch_down(0, 5, 5);
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.touch_move(0, 15, 5);
  EXPECT_EQ(frame(), "down 37 / held 37");
  in.touch_move(0, 25, 5);
  EXPECT_EQ(frame(), "down 38 / held 38");
  in.touch_move(0, 15, 5);
  EXPECT_EQ(frame(), "down 37 / held 37");
  in.touch_move(0, 15, 10);  // the bottom edge is outside
  EXPECT_EQ(frame(), "down / held");
}

TEST_F(VKeyTest, TappingAgainRightAfterAReleaseGoesDownAgain) {
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE(tap);
    in.touch_down(tap % 2, 5, 5);
    EXPECT_EQ(frame(), "down 96 / held 96");
    in.touch_up(tap % 2);
    EXPECT_EQ(frame(), "down / held 96");
  }
  in.touch_down(0, 5, 5);  // down and up within one frame
  in.touch_up(0);
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.touch_down(1, 5, 5);
  EXPECT_EQ(frame(), "down 96 / held 96");
}

TEST_F(VKeyTest, KeysAreAddedAndRemovedByHandleAlsoWhileTouched) {
  in.touch_down(0, 15, 5);
  EXPECT_EQ(frame(), "down 37 / held 37");
  in.remove_vkey(k37);
  EXPECT_EQ(frame(), "down / held");
  EXPECT_EQ(in.vkey_count(), 2u);
  // A key added under the lasting touch holds its code, but the touch did not enter it.
  const int again = in.add_vkey(10, 0, 10, 10, 37);
  EXPECT_NE(again, k37) << "handles are not reused";
  EXPECT_EQ(frame(), "down / held 37");
  in.touch_move(0, 5, 5);
  EXPECT_EQ(frame(), "down 96 / held 96");
  in.remove_vkey(k38);
  in.remove_vkey(k38);  // a second removal does nothing
  EXPECT_EQ(in.vkey_count(), 2u);
  EXPECT_EQ(in.add_vkey(0, 0, 1, 1, 300), 0) << "no key for a code out of range";
}

TEST_F(VKeyTest, OverlappingKeysBothGoDownAndTwoFingersInOneFrameBoth) {
  in.add_vkey(8, 0, 4, 10, 97);  // overlaps 96 and 37
  in.touch_down(0, 9, 5);
  EXPECT_EQ(frame(), "down 96 97 / held 96 97");
  in.touch_up(0);
  frame();
  frame();
  in.touch_down(3, 15, 5);
  in.touch_down(4, 25, 5);
  EXPECT_EQ(frame(), "down 37 38 / held 37 38");
}

TEST(Keys, WentDownIsTrueInExactlyOneFramePerPress) {
  Input in;
  int k = in.add_vkey(0, 0, 10, 10, key::kUp);
  (void)k;
  std::vector<int> downs, helds;
  auto frame = [&] {
    in.begin_frame();
    downs.push_back(in.pressed(key::kUp));
    helds.push_back(in.held(key::kUp));
  };
  in.key_down(key::kUp);  // held for three frames
  frame();
  frame();
  frame();
  in.key_up(key::kUp);
  frame();
  in.key_down(key::kUp);  // pressed and released within one frame
  in.key_up(key::kUp);
  frame();
  frame();
  in.key_down(key::kUp);  // two quick presses within one frame: two frames with a down
  in.key_up(key::kUp);
  in.key_down(key::kUp);
  in.key_up(key::kUp);
  frame();
  frame();
  frame();
  in.key_down(key::kUp);  // a hardware key and a touch on the key of the same code are one code
  frame();
  in.touch_down(0, 5, 5);
  frame();
  in.key_up(key::kUp);
  frame();
  in.touch_up(0);
  frame();
  frame();
  EXPECT_EQ(downs, (std::vector<int>{1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(helds, (std::vector<int>{1, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0}));
}

TEST(Keys, DirectAsksTheHardwareKeyboardOnly) {
  Input in;
  in.add_vkey(0, 0, 10, 10, key::kF9);
  in.touch_down(0, 1, 1);
  in.begin_frame();
  EXPECT_TRUE(in.held(key::kF9));
  EXPECT_FALSE(in.direct(key::kF9));
  in.key_down(key::kF9);
  in.begin_frame();
  EXPECT_TRUE(in.direct(key::kF9));
  EXPECT_FALSE(in.held(-1));
  EXPECT_FALSE(in.pressed(key::kCount));
}

TEST(Keys, CodesOfTheKeyboard) {
  const std::vector<std::pair<int, int>> codes = {
      {key::kNumpad0, 96}, {key::kNumpad0 + 8, 104}, {key::kLeft, 37}, {key::kUp, 38},      {key::kRight, 39},
      {key::kDown, 40},    {key::kShift, 16},        {key::kRightShift, 161}, {key::kControl, 17}, {key::kSpace, 32},
      {key::kEscape, 27},  {key::kHome, 36},         {key::kF9, 120},  {key::kF10, 121},    {key::kA, 65},
      {key::kA + 25, 90},
  };
  for (const auto& [got, want] : codes) EXPECT_EQ(got, want);
}

TEST(Keys, KeyHandlersRunForCodesThatWentDownOrAreHeld) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.key_down[key::kA + 18] = r.note_at("S down");  // S
  t.key_held[key::kA + 18] = r.note_at("S held");
  t.key_down[96] = r.note_at("96 down");
  r.w().input().add_vkey(0, 0, 10, 10, 96);
  r.screen({{"t", 500, 500}});
  r.key_down(key::kA + 18);
  r.frames(2);
  r.key_up(key::kA + 18);
  r.down(0, 5, 5);
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"S down@0", "S held@0", "S held@1", "96 down@2"}));

  // An instance made by a key handler takes keys from the next frame.
  r.log.clear();
  t.key_down[96] = [](World& w, Instance& self) {
    if (self.x == 500) w.create("t", 0, 0);
  };
  t.key_held[96] = r.note_at("96 held");
  r.up(0);
  r.frames(2);
  r.down(1, 5, 5);
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"96 held@4", "96 held@6", "96 held@7", "96 held@7"}));
}

// ---- the seeded random choice ----

TEST(Random, ChoiceIsUniformOverTheEntriesOfItsList) {
  WorldRig r;
  r.w().seed(2024);
  const std::vector<int> list = {213, 214, 214};  // 214 twice: twice as likely
  const std::vector<std::string> four = {"a", "b", "c", "d"};
  const int n = 30000;
  std::map<int, int> count;
  std::map<std::string, int> count4;
  for (int k = 0; k < n; ++k) {
    ++count[r.w().choose(list)];
    ++count4[r.w().choose(four)];
  }
  // Within about four standard deviations.
  EXPECT_NEAR(count[214] / static_cast<double>(n), 2.0 / 3, 0.011);
  EXPECT_NEAR(count[213] / static_cast<double>(n), 1.0 / 3, 0.011);
  for (const auto& s : four) EXPECT_NEAR(count4[s] / static_cast<double>(n), 0.25, 0.01) << s;

  // The same seed gives the same choices.
  std::vector<int> a, b;
  r.w().seed(7);
  for (int k = 0; k < 20; ++k) a.push_back(r.w().irandom(1000));
  r.w().seed(7);
  for (int k = 0; k < 20; ++k) b.push_back(r.w().irandom(1000));
  EXPECT_EQ(a, b);
  EXPECT_EQ(r.w().choose(std::vector<int>{5}), 5);
}

}  // namespace
}  // namespace dk::test
