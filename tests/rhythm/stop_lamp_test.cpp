/*
 * Checks what a press of the stop button resets and what it keeps, then how the lamp moves and
 * takes its tint. Each test builds its own RhythmGame, brings it into a state by touches or direct
 * writes, and reads back slot types, sprites and playing sounds. Where frame counts matter, the
 * touch is sent as down, frames and up instead of a tap.
 */
#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

TEST(StopButton, APressSilencesEverythingAndShowsTheStoppedLook) {
  RhythmGame r;
  r.choose_bank(6);
  r.tap_slot(3);
  r.w().create("Atakim2", 150, 58);
  r.w().sound().play("pi_do", 1, false);
  r.one("o_cd").image_speed = 1;
  // Set after the slot press, because starting a rhythm puts the step back to 0.
  r.g().drv = 3;
  const std::string display_before = "yuz20";
  r.one("o_yuz20").set_sprite(display_before);
  r.tap("stopp");

  EXPECT_EQ(r.slot_type(3), "aa_3_bos");
  EXPECT_TRUE(r.playing().empty());
  // At 199 no family is selected. Zero would not do, since family 0 is a real one.
  EXPECT_EQ(r.g().varvar, 199);
  EXPECT_EQ(r.g().abank, 6);  // the bank stays
  EXPECT_EQ(r.g().drv, 3);    // and the tempo step
  EXPECT_EQ(r.count("Atakim2"), 0);
  EXPECT_EQ(r.one("start_efeki").blend, kWhite);
  EXPECT_DOUBLE_EQ(r.one("start_efeki").alpha, 1);
  EXPECT_EQ(r.one("stopp").sprite, "sprite21");
  EXPECT_EQ(r.one("o_ekran_ritims").sprite, "ekran_ritims");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0);
  EXPECT_DOUBLE_EQ(r.one("o_cd").image_speed, 0);
  EXPECT_EQ(r.one("o_varvar2_acik").sprite, "varvaracik");
  EXPECT_EQ(r.one("o_varvar1_acik").sprite, "varvar1");
  EXPECT_EQ(r.one("o_varvar3_acik").sprite, "varvar1");

  // A variation press then starts nothing, until a variation slot selects a family again.
  r.clear_trace();
  r.tap("o_varvar2_acik");
  EXPECT_TRUE(r.started().empty());
  // The stop kept bank 6, so this slot selects a family at once, without choosing the mode again.
  r.tap_slot(6);
  r.tap("o_varvar1_acik");
  EXPECT_EQ(r.playing(), std::vector<std::string>{"sira1"});
}

TEST(StopButton, EverySlotOfEveryBankGoesIdle) {
  for (int bank = 1; bank <= 6; ++bank) {
    RhythmGame r;
    // The slots are changed directly because presses leave only one slot playing, and here all ten
    // must be reset by one stop.
    for (int n = 1; n <= 10; ++n) r.w().change(r.slot(n), rhythm::playing_name(n, bank), false);
    r.tap("stopp");
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(r.slot_type(n), rhythm::idle_name(n)) << bank;
  }
}

TEST(StopButton, TheChosenBankItsLightAndLetterStay) {
  RhythmGame r;
  // With reklam at 1 the slots of bank C would start nothing, and the last check would fail.
  r.g().reklam = 0;
  r.choose_bank(3);
  r.tap_slot(2);
  r.tap("stopp");
  EXPECT_EQ(r.g().abank, 3);
  EXPECT_EQ(r.count("bankC_acik"), 1);
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, r.one("bankC_acik").x);
  EXPECT_EQ(r.one("bankalar").sprite, "Bc");
  r.tap_slot(5);
  EXPECT_EQ(r.slot_type(5), "aa_5c");
}

TEST(StopButton, TheSelectionLightFadesOutAfterAStop) {
  RhythmGame r;
  r.tap_slot(4);
  const Point p = r.centre("stopp");
  // The press takes exactly one frame here, which gives the fade's frame numbers a fixed start.
  r.down(0, p.x, p.y);
  r.frames(1);  // the press
  expect_fades(r, {{{"sayi_isik"}, {{2, 0.8}, {4, 0.6}, {6, 0.4}}}});
  r.frames(2);
  EXPECT_EQ(r.count("sayi_isik"), 0);
  r.up(0);
  r.frames(1);
}

TEST(StopButton, HoldingItPushesTheDoReMiPanelDownEveryFrame) {
  RhythmGame r;
  Instance& panel = r.one("yazilari_doremi");
  const Point p = r.centre("stopp");
  r.down(0, p.x, p.y);
  r.frames(3);
  // The pushes add up: three frames at 5 each give 15.
  EXPECT_DOUBLE_EQ(panel.vspeed, 15);
  EXPECT_DOUBLE_EQ(panel.hspeed, 0);
  r.up(0);
  r.frames(1);
}

TEST(StopButton, ItsCreationLightsTheOpenBankA) {
  RhythmGame r;  // the screen places bank A's open form before the stop button
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, r.one("bankA_acik").x);
  EXPECT_EQ(r.one("ritimisik").y, r.one("bankA_acik").y);
}

TEST(RhythmLamp, SwingsAlongItsPathBackAndForth) {
  RhythmGame r;
  Instance& lamp = r.one("start_efeki");
  const Path* path = r.w().paths().find("yol_lamba");
  ASSERT_NE(path, nullptr);
  // A path of no length would make one_way 0, and the position checks would pass without any
  // movement.
  ASSERT_GT(path->length(), 0);
  const Point first = path->at(0), last = path->at(1);
  // The lamp covers 0.5 of path length a frame, so a length of 40 would take 80 frames one way.
  const int one_way = static_cast<int>(std::lround(path->length() / 0.5));
  // Within one frame's step of its ends.
  r.frames(one_way);
  // The path gives the shape only: its first point falls on the lamp's start place, so offsets
  // from that point are compared.
  EXPECT_NEAR(lamp.x, lamp.xstart + last.x - first.x, 0.5);
  EXPECT_NEAR(lamp.y, lamp.ystart + last.y - first.y, 0.5);
  r.frames(one_way);
  EXPECT_NEAR(lamp.x, lamp.xstart, 0.5);
  EXPECT_NEAR(lamp.y, lamp.ystart, 0.5);
  r.frames(one_way / 2);
  EXPECT_NE(lamp.path, nullptr);  // still swinging
  // Its tint: red after a start, white after a stop.
  r.tap_slot(2);
  EXPECT_EQ(lamp.blend, kRed);
  r.tap("stopp");
  EXPECT_EQ(lamp.blend, kWhite);
}

}  // namespace
}  // namespace dk::test
