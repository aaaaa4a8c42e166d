// Object types, instances, in-place changes, deactivation, type-wide operations, alarms, the order
// of one frame and screens.
#include <gtest/gtest.h>

#include "common/ladder.h"
#include "tests/platform/world_rig.h"

namespace dk::test {
namespace {

using Log = std::vector<std::string>;

TEST(World, CreatesPlacedInstancesInOrder) {
  HeadlessPlatform hp;
  World& w = hp.world();
  std::vector<std::string> order;
  w.define("a").create = [&](World&, Instance& i) { order.push_back("a" + std::to_string((int)i.x)); };
  w.define("b").create = [&](World&, Instance&) { order.push_back("b"); };
  w.add_room({"r", {{"a", 1, 0}, {"b", 0, 0}, {"a", 2, 0}}, nullptr});
  w.start("r");
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "b", "a2"}));
  EXPECT_EQ(w.count("a"), 2);
}

TEST(World, ObjectNumbersFollowRegistrationOrder) {
  WorldRig r;
  ObjectType& a = r.w().define("first");
  ObjectType& b = r.w().define("second");
  ObjectType& c = r.w().define("third");
  EXPECT_LT(a.number, b.number);
  EXPECT_LT(b.number, c.number);
  EXPECT_EQ(&r.w().define("second"), &b) << "a name is registered once";
  EXPECT_EQ(r.w().type_by_number(b.number), &b);
  EXPECT_EQ(r.w().find_type("nothing"), nullptr);
  EXPECT_THROW(r.w().create("nothing", 0, 0), std::logic_error);
}

TEST(World, CreationAndDestruction) {
  WorldRig r;
  ObjectType& t = r.type("thing");
  t.create = [&](World&, Instance& i) {
    r.log.push_back("create " + std::to_string(static_cast<int>(i.x)));
    i.var("made") = 1;
  };
  t.destroy = r.note("destroy");
  t.step = r.note("step");
  t.end_step = r.note("end");
  r.type("maker").step = [](World& w, Instance&) { w.create("thing", 7, 8); };
  r.type("killer").begin_step = [](World& w, Instance&) { w.destroy_all("thing"); };
  r.screen({{"thing", 1, 2}});

  // The creation handler runs at once, with the position (and start position) already set.
  Instance* first = r.w().first("thing");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(r.log, (Log{"create 1"}));
  EXPECT_EQ(first->get("made"), 1);
  EXPECT_EQ(first->xstart, 1);
  EXPECT_EQ(first->ystart, 2);
  EXPECT_EQ(first->sprite, "box");

  // An instance made in a step handler takes part from the next phase on: end step, not step.
  r.log.clear();
  Instance& maker = r.w().create("maker", 0, 0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"step", "create 7", "end", "end"}));
  EXPECT_EQ(r.w().count("thing"), 2);
  r.w().destroy(maker);

  // Destroyed in a begin step: the destruction handler runs once per instance and nothing more runs.
  r.log.clear();
  const InstanceId id = first->id;
  r.w().create("killer", 0, 0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"destroy", "destroy"}));
  EXPECT_EQ(r.w().count("thing"), 0);
  EXPECT_EQ(r.w().find(id), nullptr);

  // Ids are never reused.
  EXPECT_GT(r.w().create("thing", 0, 0).id, id + 2);
}

// An in-place change keeps the instance and its state but the sprite, with or without the handlers.
TEST(World, InPlaceChangeWithCreationRunsInsideTheAskingHandler) {
  WorldRig r;
  ObjectType& from = r.type("closed", "box");
  ObjectType& to = r.type("open", "strip");
  to.depth = -7;
  from.destroy = r.note("closed destroy");
  to.create = [&](World&, Instance& i) { r.log.push_back("open create, x " + std::to_string((int)i.x)); };
  from.press = [&](World& w, Instance& self) {
    r.log.push_back("press begins");
    w.change(self, "open", true);
    r.log.push_back("press goes on as " + self.name());
  };
  to.hold = r.note("open hold");  // the instance is now of a type with a hold: it runs in this frame
  from.hold = r.note("closed hold");
  r.screen({{"closed", 10, 10}});
  Instance& i = *r.w().first("closed");
  i.var("v") = 5;
  i.alpha = 0.3;
  i.depth = 9;
  i.image_index = 0.5;
  i.image_speed = 0;
  i.set_alarm(3, 50);

  r.down(0, 12, 12);
  r.frames();
  EXPECT_EQ(r.log, (Log{"press begins", "open create, x 10", "press goes on as open", "open hold"}));
  EXPECT_TRUE(i.is("open"));
  EXPECT_EQ(i.sprite, "strip");
  EXPECT_EQ(i.get("v"), 5);
  EXPECT_EQ(i.alpha, 0.3);
  EXPECT_EQ(i.depth, -7);  // the new type's depth, so the open form is drawn where its type stands
  EXPECT_EQ(i.image_index, 0.5);
  EXPECT_EQ(i.alarm[3], 49);
  EXPECT_EQ(i.x, 10);
  EXPECT_EQ(i.xstart, 10);
}

TEST(World, InPlaceChangeWithoutHandlersRunsNeither) {
  WorldRig r;
  ObjectType& a = r.type("a", "box");
  ObjectType& b = r.type("b", "big");
  a.destroy = r.note("a destroy");
  b.create = r.note("b create");
  a.step = [](World& w, Instance& self) { w.change(self, "b", false); };
  b.end_step = r.note("b end step");  // the new type's handlers run from the next phase
  a.end_step = r.note("a end step");
  r.screen({{"a", 40, 40}});
  Instance& i = *r.w().first("a");
  i.var("keep") = 3;
  r.frames();
  EXPECT_EQ(r.log, (Log{"b end step"}));
  EXPECT_TRUE(i.is("b"));
  EXPECT_EQ(i.sprite, "big");
  EXPECT_EQ(i.get("keep"), 3);
  EXPECT_EQ(i.x, 40);
}

TEST(World, HandlerRunsOnlyIfTheTypeHasItWhenItRuns) {
  WorldRig r;
  // A press that changes into a type without a hold: no hold runs, though the old type had one.
  ObjectType& a = r.type("a");
  a.press = [](World& w, Instance& self) { w.change(self, "b", true); };
  a.hold = r.note("a hold");
  a.release = r.note("a release");
  ObjectType& b = r.type("b");
  b.release = r.note("b release");
  r.screen({{"a", 0, 0}});
  r.down(0, 5, 5);
  r.up(0);
  r.frames();
  EXPECT_EQ(r.log, (Log{"b release"}));
}

TEST(World, ChangeWithCreationInAlarmArmsTheNewTypesAlarmsFromThisFrame) {
  // A sparkle-like pair: alarm 0 of `one` turns it into `two` with creation, whose creation arms
  // alarms 0 to 2; each must run its full count after the change.
  WorldRig r;
  ObjectType& one = r.type("one");
  one.create = [](World&, Instance& i) { i.set_alarm(0, 5); };
  one.alarm[0] = [](World& w, Instance& i) { w.change(i, "two", true); };
  ObjectType& two = r.type("two");
  two.create = [](World&, Instance& i) {
    i.set_alarm(0, 2);
    i.set_alarm(1, 3);
    i.set_alarm(2, 4);
  };
  for (int a = 0; a < 3; ++a) two.alarm[a] = r.note_at("two alarm " + std::to_string(a));
  r.screen({{"one", 0, 0}});
  r.frames(12);
  // The change runs in frame 4 (the 5th frame of the screen).
  EXPECT_EQ(r.log, (Log{"two alarm 0@6", "two alarm 1@7", "two alarm 2@8"}));
}

TEST(World, DeactivationAndActivation) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.create = r.note("create");
  t.step = r.note("step");
  t.press = r.note("press");
  t.key_down[key::kSpace] = r.note("key");
  t.no_key = r.note("no key");
  t.alarm[0] = r.note_at("alarm");
  t.draw = r.note("draw");
  r.screen({{"t", 0, 0}, {"t", 0, 0}});
  auto list = r.w().instances();
  Instance& off = *list[0];
  Instance& on = *list[1];
  off.set_alarm(0, 2);
  off.var("x") = 4;
  r.w().deactivate(off);
  r.log.clear();

  // Skipped by type-wide operations.
  EXPECT_EQ(r.w().count("t"), 1);
  EXPECT_EQ(r.w().first("t"), &on);
  r.w().destroy(on);

  // No handlers, no alarm countdown, no drawing, no touches, no keys.
  r.down(0, 5, 5);
  r.key_down(key::kSpace);
  r.frames(3);
  EXPECT_EQ(r.log, Log{});
  EXPECT_EQ(r.hp().renderer().cmds().size(), 0u);
  r.w().destroy_all("t");
  EXPECT_TRUE(off.alive);
  r.w().change_all("t", "t", true);
  EXPECT_EQ(r.log, Log{});

  // Activation brings it back with its state and without its creation handler; the alarm goes on.
  r.up(0);
  r.key_up(key::kSpace);
  r.w().activate_all("t");
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"no key", "step", "draw", "alarm@4", "no key", "step", "draw"}));
  EXPECT_EQ(off.get("x"), 4);
}

TEST(World, TypeWideOperationsReachEveryActiveInstanceStackedOnesIncluded) {
  struct Case {
    const char* what;
    std::function<void(World&)> op;
    std::function<void(World&, const std::vector<Instance*>&)> check;
  };
  const std::vector<Case> cases = {
      {"destroy", [](World& w) { w.destroy_all("t"); },
       [](World& w, const std::vector<Instance*>& all) {
         EXPECT_EQ(w.count("t"), 0);
         EXPECT_TRUE(all[2]->alive) << "the deactivated one stays";
       }},
      {"change", [](World& w) { w.change_all("t", "u", false); },
       [](World& w, const std::vector<Instance*>& all) {
         EXPECT_EQ(w.count("u"), 2);
         EXPECT_TRUE(all[2]->is("t"));
         EXPECT_TRUE(all[3]->is("other"));
       }},
      {"deactivate", [](World& w) { w.deactivate_all("t"); },
       [](World& w, const std::vector<Instance*>&) { EXPECT_EQ(w.count("t"), 0); }},
      {"picture", [](World& w) { set_sprite_all(w, "t", "strip", 2, 0.5); },
       [](World&, const std::vector<Instance*>& all) {
         for (int k : {0, 1}) {
           EXPECT_EQ(all[k]->sprite, "strip");
           EXPECT_EQ(all[k]->image_index, 2);
           EXPECT_EQ(all[k]->image_speed, 0.5);
         }
         EXPECT_EQ(all[2]->sprite, "box");
       }},
      {"alpha", [](World& w) { w.each("t", [](Instance& i) { i.alpha = 0.5; }); },
       [](World&, const std::vector<Instance*>& all) {
         EXPECT_EQ(all[0]->alpha, 0.5);
         EXPECT_EQ(all[1]->alpha, 0.5);
         EXPECT_EQ(all[2]->alpha, 1);
         EXPECT_EQ(all[3]->alpha, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldRig r;
    r.type("t");
    r.type("u");
    r.type("other");
    // Two stacked at the same place, one deactivated, one of another type.
    r.screen({{"t", 5, 5}, {"t", 5, 5}, {"t", 5, 5}, {"other", 5, 5}});
    auto all = r.w().instances();
    r.w().deactivate(*all[2]);
    c.op(r.w());
    c.check(r.w(), all);
  }
  // With no instance of the type, an operation does nothing.
  WorldRig r;
  r.type("t");
  r.type("u");
  r.screen({});
  r.w().destroy_all("t");
  r.w().change_all("t", "u", true);
  r.w().deactivate_all("t");
  EXPECT_EQ(r.w().first("t"), nullptr);
}

TEST(World, TypeWideOperationSkipsInstancesItMakesAndOnesThatStopQualifying) {
  WorldRig r;
  int visits = 0;
  r.type("t");
  r.screen({{"t", 0, 0}, {"t", 0, 0}, {"t", 0, 0}});
  auto all = r.w().instances();
  r.w().each("t", [&](Instance& i) {
    ++visits;
    if (&i == all[0]) {
      r.w().create("t", 0, 0);   // not visited in this loop
      r.w().destroy(*all[1]);    // no longer visited
      r.w().deactivate(*all[2]);  // no longer visited
    }
  });
  EXPECT_EQ(visits, 1);
}

// The operations on a type see its instances in creation order, also instances changed into it
// after later ones were made, and no longer see those changed away, destroyed or gone with their
// frame; an instance is found by its identity the same way.
TEST(World, ATypesInstancesStayInCreationOrderThroughChangesAndEnds) {
  WorldRig r;
  r.type("a");
  r.type("b");
  r.screen({{"a", 1, 0}, {"b", 2, 0}, {"a", 3, 0}, {"b", 4, 0}});
  auto xs = [&](const char* type) {
    std::vector<int> out;
    r.w().each(type, [&](Instance& i) { out.push_back(static_cast<int>(i.x)); });
    return out;
  };
  auto all = r.w().instances();
  r.w().change(*all[2], "b", false);
  EXPECT_EQ(xs("b"), (std::vector<int>{2, 3, 4}));
  r.w().change(*all[0], "b", false);
  EXPECT_EQ(xs("b"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(r.w().first("b"), all[0]);
  EXPECT_EQ(r.w().first("a"), nullptr);
  EXPECT_EQ(r.w().count("b"), 4);
  r.w().change(*all[1], "a", false);
  r.w().destroy(*all[3]);
  EXPECT_EQ(xs("a"), (std::vector<int>{2}));
  EXPECT_EQ(xs("b"), (std::vector<int>{1, 3}));
  r.frames();  // the destroyed one is gone with the frame
  EXPECT_EQ(xs("b"), (std::vector<int>{1, 3}));
  EXPECT_EQ(r.w().find(all[0]->id), all[0]);
  EXPECT_EQ(r.w().find(all[2]->id), all[2]);
  EXPECT_EQ(r.w().find(4), nullptr);
  EXPECT_EQ(r.w().find(99), nullptr);
  Instance& made = r.w().create("a", 5, 0);
  const InstanceId made_id = made.id;
  EXPECT_EQ(xs("a"), (std::vector<int>{2, 5}));
  EXPECT_EQ(r.w().find(made_id), &made);
  r.w().add_room({"empty", {}, nullptr});
  r.w().start("empty");  // another screen: the old instances end
  EXPECT_EQ(r.w().count("a") + r.w().count("b"), 0);
  EXPECT_EQ(r.w().find(made_id), nullptr);
}

// A sprite is looked up again whenever its name changes, however it is changed, and whenever the
// table changes under it.
TEST(World, APictureChangeTakesEffectAtOnceHoweverTheNameChanges) {
  WorldRig r;
  r.type("t", "box");
  r.screen({{"t", 100, 100}});
  Instance& i = *r.w().first("t");
  auto width = [&] {
    const Box b = r.w().box(i);
    return b.r - b.l;
  };
  EXPECT_EQ(width(), 10);
  i.sprite = "big";
  EXPECT_EQ(width(), 20);
  i.set_sprite("box");
  EXPECT_EQ(width(), 10);
  i.sprite = "bi";
  i.sprite += "g";  // changed in place, to a name of the same length as before... and longer
  EXPECT_EQ(width(), 20);
  r.w().sprites().add("big", {40, 40, 1, 20, 20});  // the same name, a new size
  EXPECT_EQ(width(), 40);
  r.w().sprites() = SpriteTable();  // a new table: the name is looked up in it
  r.w().sprites().add("big", {8, 8, 1, 4, 4});
  EXPECT_EQ(width(), 8);
  r.frames();
  ASSERT_EQ(r.hp().renderer().cmds().size(), 1u);
  EXPECT_EQ(r.hp().renderer().cmds()[0].name, "big");
  i.sprite = "strip";
  r.w().sprites().add("strip", {10, 10, 4, 0, 0});
  i.image_index = 6;
  i.image_speed = 0;
  r.frames();
  EXPECT_EQ(r.hp().renderer().cmds()[0].name, "strip");
  EXPECT_EQ(r.hp().renderer().cmds()[0].frame, 2) << "the frame wraps by the new picture's frames";
}

// Alarms count frames: set to N, an alarm runs N frames later; set again, the count starts anew.
TEST(World, AlarmsCountFrames) {
  struct Case {
    const char* what;
    std::function<void(ObjectType&, WorldRig&)> setup;
    Log expected;
    int instances = 1;
  };
  const std::vector<Case> cases = {
      {"armed at the screen's start runs in the N-th frame",
       [](ObjectType& t, WorldRig&) { t.create = [](World&, Instance& i) { i.set_alarm(0, 3); }; },
       {"alarm 0@2"}},
      {"armed in a step of frame 1 runs in frame 1 + N",
       [](ObjectType& t, WorldRig&) {
         t.step = [](World& w, Instance& i) {
           if (w.frame() == 1) i.set_alarm(0, 4);
         };
       },
       {"alarm 0@5"}},
      {"armed again before it runs, the new count replaces the old",
       [](ObjectType& t, WorldRig&) {
         t.step = [](World& w, Instance& i) {
           if (w.frame() == 0) i.set_alarm(0, 2);
           if (w.frame() == 1) i.set_alarm(0, 5);
         };
       },
       {"alarm 0@6"}},
      {"re-armed every frame of a hold, it runs N frames after the last",
       [](ObjectType& t, WorldRig& r) {
         t.hold = [](World&, Instance& i) { i.set_alarm(0, 10); };
         r.down(0, 1, 1);
         t.step = [&r](World& w, Instance&) {
           if (w.frame() == 3) r.up(0);  // the touch ends in frame 4, its last held frame
         };
       },
       {"alarm 0@14"}},
      {"armed by an alarm handler, whatever its number",
       [](ObjectType& t, WorldRig&) {
         t.create = [](World&, Instance& i) { i.set_alarm(5, 2); };
         t.alarm[5] = [](World&, Instance& i) {
           i.set_alarm(0, 3);
           i.set_alarm(9, 3);
         };
       },
       {"alarm 0@4", "alarm 9@4"}},
      {"armed by another instance's alarm handler, after it in creation order",
       [](ObjectType& t, WorldRig&) {
         t.create = [](World&, Instance& i) {
           if (i.x == 0) i.set_alarm(6, 2);
         };
         t.alarm[6] = [](World& w, Instance& self) {
           for (Instance* other : w.instances())
             if (other != &self) other->set_alarm(1, 2);
         };
       },
       {"alarm 1@3"},
       2},
      {"0 switches it off", [](ObjectType& t, WorldRig&) { t.create = [](World&, Instance& i) { i.set_alarm(0, 0); }; },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldRig r;
    ObjectType& t = r.type("t");
    for (int a = 0; a < kAlarmCount; ++a)
      if (a != 6) t.alarm[a] = r.note_at("alarm " + std::to_string(a));
    c.setup(t, r);
    std::vector<Placement> placed;
    for (int k = 0; k < c.instances; ++k) placed.emplace_back("t", k, 0);
    r.screen(placed);
    r.frames(20);
    EXPECT_EQ(r.log, c.expected);
  }
}

TEST(World, AlarmOfAnInstanceDeactivatedBeforeItsTurnWaitsForActivation) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.alarm[0] = [&](World& w, Instance&) {
    r.log.push_back("first@" + std::to_string(w.frame()));
    w.deactivate(*w.instances()[1]);
  };
  t.alarm[1] = r.note_at("second");
  r.screen({{"t", 0, 0}, {"t", 0, 0}});
  auto all = r.w().instances();
  all[0]->set_alarm(0, 2);
  all[1]->set_alarm(1, 2);
  r.frames(3);
  EXPECT_EQ(r.log, (Log{"first@1"}));
  r.w().activate(*all[1]);
  r.frames(1);
  EXPECT_EQ(r.log, (Log{"first@1", "second@3"}));
}

TEST(World, FadeInLadderRaisesAlphaByAlarms) {
  WorldRig r;
  ObjectType& t = r.type("item");
  t.create = r.note("own creation");
  add_fade_in(t, {2, 4, 6}, {0.2, 0.6, 1});
  r.screen({{"item", 0, 0}});
  Instance& i = *r.w().first("item");
  EXPECT_EQ(r.log, (Log{"own creation"}));
  std::vector<double> alpha;
  for (int f = 0; f < 7; ++f) {
    alpha.push_back(i.alpha);
    r.frames();
  }
  EXPECT_EQ(alpha, (std::vector<double>{0, 0, 0.2, 0.2, 0.6, 0.6, 1}));
  EXPECT_THROW(add_fade_in(t, {1, 2}, {0.5}), std::logic_error);
  EXPECT_THROW(add_fade_in(t, {1, 2}, {0.5, 1}, 11), std::logic_error);
}

// Every phase of one frame, in its order, on one fixture type; the screen move comes last.
TEST(World, OneFrameRunsItsPhasesInOrder) {
  WorldRig r;
  ObjectType& t = r.type("all", "box");
  ObjectType& wall = r.type("wall", "box");
  (void)wall;
  t.begin_step = r.note("begin step");
  t.alarm[0] = r.note("alarm");
  t.press = r.note("press");
  t.hold = r.note("hold");
  t.release = r.note("release");
  t.release_anywhere = r.note("release anywhere");
  t.key_down[key::kA] = r.note("key down");
  t.key_held[key::kA] = r.note("key held");
  t.step = [&](World& w, Instance& i) {
    r.log.push_back("step");
    i.hspeed = 5;  // moves onto the wall in the motion phase of this frame
    w.goto_room("next");
    r.log.push_back("step goes on");
  };
  t.collision.push_back({"wall", [&](World&, Instance& i, Instance&) {
                           r.log.push_back("collision at x " + std::to_string(static_cast<int>(i.x)));
                         }});
  t.end_step = r.note("end step");
  t.draw = [&](World&, Instance& i) { r.log.push_back("draw, frame " + std::to_string(i.image_index)); };
  t.draw_gui = r.note("screen layer");
  t.destroy = r.note("destroy");
  r.type("mover", "").create = r.note("next screen");
  r.w().add_room({"next", {{"mover", 0, 0}}, nullptr});
  r.type("gone", "").leave = r.note("leave");
  r.screen({{"all", 0, 0}, {"wall", 12, 0}, {"gone", 799, 10}});
  Instance& i = *r.w().first("all");
  i.sprite = "strip";
  i.image_index = 0;
  i.image_speed = 1;
  i.set_alarm(0, 1);
  r.w().first("gone")->hspeed = 1;
  r.down(0, 2, 2);
  r.up(0);
  r.key_down(key::kA);
  r.frames();
  EXPECT_EQ(r.log, (Log{"begin step", "alarm", "key down", "key held", "press", "hold", "release",
                        "release anywhere", "step", "step goes on", "leave", "collision at x 5", "end step",
                        "draw, frame 1.000000", "screen layer", "destroy", "next screen"}));
  EXPECT_EQ(r.w().current_room(), "next");
}

TEST(World, NoKeyEventInEveryFrameWithNoCodeHeld) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.no_key = r.note_at("no key");
  r.screen({{"t", 0, 0}});
  r.frames();             // 0: nothing held
  r.key_down(key::kUp);   // 1, 2: held
  r.frames(2);
  r.key_up(key::kUp);     // 3: released
  r.frames();
  r.key_down(key::kLeft);  // 4: down and up in one frame: held in that frame
  r.key_up(key::kLeft);
  r.frames(2);
  EXPECT_EQ(r.log, (Log{"no key@0", "no key@3", "no key@5"}));
}

TEST(World, ScreensCreateInFixedOrderThenCreationCode) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.create = [&](World&, Instance& i) { r.log.push_back("create " + std::to_string(static_cast<int>(i.x))); };
  t.destroy = [&](World&, Instance& i) { r.log.push_back("end " + std::to_string(static_cast<int>(i.x))); };
  auto code = [&](const std::string& s) { return [&r, s](World&, Instance&) { r.log.push_back(s); }; };
  r.w().add_room({"b", {{"t", 9, 0}}, [&](World&) { r.log.push_back("b code"); }});
  r.screen({{"t", 1, 0, code("code of 1")}, {"t", 2, 0}, {"t", 3, 0, code("code of 3")}},
           [&](World&) { r.log.push_back("screen code"); }, "a");
  EXPECT_EQ(r.log, (Log{"create 1", "code of 1", "create 2", "create 3", "code of 3", "screen code"}));
  EXPECT_EQ(r.hp().recorder().of("room").size(), 1u);

  // Restart: the old instances end, the placements are made again.
  r.log.clear();
  r.w().restart_room();
  r.frames();
  EXPECT_EQ(r.log, (Log{"end 1", "end 2", "end 3", "create 1", "code of 1", "create 2", "create 3", "code of 3",
                        "screen code"}));
  EXPECT_EQ(r.w().count("t"), 3);
  EXPECT_EQ(r.w().current_room(), "a");

  // A move to another screen.
  r.log.clear();
  r.w().goto_room("b");
  EXPECT_EQ(r.w().current_room(), "a") << "the move waits for the end of the frame";
  r.frames();
  EXPECT_EQ(r.log, (Log{"end 1", "end 2", "end 3", "create 9", "b code"}));
  EXPECT_EQ(r.w().current_room(), "b");
  const auto rooms = r.hp().recorder().of("room");
  ASSERT_EQ(rooms.size(), 3u);
  EXPECT_EQ(rooms.back().name, "b");
  EXPECT_EQ(rooms.back().frame, 1);
}

TEST(World, MoveAskedInAHandlerLetsTheFrameFinishOnTheOldScreen) {
  WorldRig r;
  ObjectType& asker = r.type("asker");
  asker.press = [&](World& w, Instance&) {
    w.goto_room("b");
    r.log.push_back("press goes on in " + w.current_room());
  };
  ObjectType& other = r.type("other");
  other.step = [&](World& w, Instance&) { r.log.push_back("step in " + w.current_room()); };
  other.draw = r.note("draw");
  r.type("new").step = r.note("new step");
  r.w().add_room({"b", {{"new", 0, 0}}, nullptr});
  r.screen({{"asker", 0, 0}, {"other", 100, 100}}, {}, "a");
  r.down(0, 1, 1);
  r.frames();
  EXPECT_EQ(r.log, (Log{"press goes on in a", "step in a", "draw"}));
  r.frames();
  EXPECT_EQ(r.log.back(), "new step");
}

TEST(World, EndingTheApplication) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.step = [&](World& w, Instance&) {
    r.log.push_back("step@" + std::to_string(w.frame()));
    if (w.frame() == 1) {
      w.end_app();
      w.goto_room("s");
    }
  };
  r.screen({{"t", 0, 0}});
  r.frames(5);
  EXPECT_TRUE(r.w().ended());
  EXPECT_EQ(r.log, (Log{"step@0", "step@1"}));
  const auto ends = r.hp().recorder().of("end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].frame, 1);
  EXPECT_TRUE(r.hp().recorder().of("room").size() == 1u) << "the end wins over a move";
}

TEST(World, StartingAScreenInsideAHandlerIsSafe) {
  WorldRig r;
  ObjectType& t = r.type("t");
  t.step = [](World& w, Instance&) {
    if (w.frame() == 0) w.start("s");
  };
  t.end_step = r.note_at("end step");
  r.screen({{"t", 0, 0}, {"t", 0, 0}});
  r.frames(2);
  // The new screen's instances take part from the next phase; the old ones run nothing more.
  EXPECT_EQ(r.log, (Log{"end step@0", "end step@0", "end step@1", "end step@1"}));
}

}  // namespace
}  // namespace dk::test
