// Type names: defining a type apart from referring to one, and the check after registration that
// every name referred to, placed on a screen or named by a collision handler was defined.
#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/headless/headless.h"

namespace dk::test {
namespace {

// The check's message for a world, "" when it passes.
std::string check_message(const World& w) {
  try {
    w.check_types();
  } catch (const UndefinedTypeError& e) {
    return e.what();
  }
  return "";
}

TEST(TypeNames, EveryReferenceOfTheGameIsDefined) {
  HeadlessPlatform hp;
  EXPECT_NO_THROW(register_game(hp.world()));
}

TEST(TypeNames, AMisspeltReferenceInTheGameStopsTheRegistration) {
  HeadlessPlatform hp;
  World& w = hp.world();
  w.refer("yazilari_dormi", "the stop button");  // the do-re-mi panel, misspelt
  try {
    register_game(w);
    FAIL() << "registration passed";
  } catch (const UndefinedTypeError& e) {
    EXPECT_STREQ(e.what(), "object type \"yazilari_dormi\" is referred to by the stop button but never defined");
  }
}

struct Case {
  const char* what;
  std::function<void(World&)> registration;
  const char* message;  // "" for none
};

TEST(TypeNames, SaysEachUndefinedNameAndWhereItWasReferredTo) {
  const Case cases[] = {
      {"a reference, defined later",
       [](World& w) {
         w.refer("b", "a's step");
         w.define("b");
       },
       ""},
      {"a reference never defined", [](World& w) { w.refer("b", "a's step"); },
       "object type \"b\" is referred to by a's step but never defined"},
      {"the first place a name is referred to",
       [](World& w) {
         w.refer("b", "a's step");
         w.refer("b", "c's press");
       },
       "object type \"b\" is referred to by a's step but never defined"},
      {"a placement on a screen",
       [](World& w) {
         w.define("a");
         w.add_room({"first", {{"a", 0, 0}, {"aa", 0, 0}}, {}});
       },
       "object type \"aa\" is referred to by the screen first but never defined"},
      {"a collision handler's type",
       [](World& w) { w.define("a").collision.emplace_back("wall", [](World&, Instance&, Instance&) {}); },
       "object type \"wall\" is referred to by the collisions of a but never defined"},
      {"every undefined name, in order",
       [](World& w) {
         w.refer("z", "y's step");
         w.refer("x", "y's step");
       },
       "object type \"x\" is referred to by y's step but never defined; "
       "object type \"z\" is referred to by y's step but never defined"},
  };
  for (const Case& c : cases) {
    HeadlessPlatform hp;
    c.registration(hp.world());
    EXPECT_EQ(check_message(hp.world()), c.message) << c.what;
  }
}

TEST(TypeNames, OperationsOnATypeOnlyReferredToActOnNone) {
  HeadlessPlatform hp;
  World& w = hp.world();
  w.refer("later", "a test");
  int seen = 0;
  w.each("later", [&](Instance&) { ++seen; });
  w.activate_all("later");
  w.destroy_all("later");
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(w.count("later"), 0);
  EXPECT_EQ(w.first("later"), nullptr);
  EXPECT_EQ(w.find_type("later"), nullptr) << "a reference defines nothing";
  EXPECT_THROW(w.create("later", 0, 0), std::logic_error);
  // A name neither defined nor referred to is a fault at once.
  EXPECT_THROW(w.count("latr"), std::logic_error);
  // Once defined, the type is the one its operations address.
  w.define("later");
  w.create("later", 0, 0);
  EXPECT_EQ(w.count("later"), 1);
}

}  // namespace
}  // namespace dk::test
