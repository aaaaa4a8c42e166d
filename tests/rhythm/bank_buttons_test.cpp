/*
 * Taps the five bank buttons on a headless rhythm screen and reads the outcome back from
 * instances, sprites, the global `abank` and the sound trace. A press has to swap the open and
 * closed forms, move the light, show the bank's letter, stop all sound before its own click and
 * return playing slots to idle. The trace collects events until it is cleared, so tests clear it
 * just before the press they examine. Tests that press bank C first set `reklam` to 0, because at
 * 1 that press also opens the ad prompt.
 */
#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

const char* const kOpen[] = {"bankA_acik", "bankB_acik", "bankC_acik", "bankD_acik", "bankE_acik"};
const char* const kClosed[] = {"bankA_kapali", "bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"};

// Exactly the chosen bank's open form stands, the others are closed.
void expect_chosen(RhythmGame& r, int bank) {
  // Banks count from 1 and the name arrays from 0, so bank 3 is checked against index 2.
  for (int b = 1; b <= 5; ++b) {
    EXPECT_EQ(r.count(kOpen[b - 1]), b == bank ? 1 : 0) << kOpen[b - 1];
    EXPECT_EQ(r.count(kClosed[b - 1]), b == bank ? 0 : 1) << kClosed[b - 1];
  }
  EXPECT_EQ(r.g().abank, bank);
}

TEST(BankButtons, TheScreenStartsWithBankAChosenAndLit) {
  RhythmGame r;
  expect_chosen(r, 1);
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, r.one("bankA_acik").x);
  EXPECT_EQ(r.one("bankalar").sprite, "bankalar");  // its own picture, bank A's letter
}

TEST(BankButtons, ChoosingABankMakesItTheOnlyOpenOneWithItsLetterAndLight) {
  const char* letters[] = {"Ba", "Bb", "Bc", "Bd", "Be"};
  RhythmGame r;
  r.g().reklam = 0;
  // No bank follows itself and the list does not begin with 1, which is open at the start: the
  // closed form must be on the screen for `centre` to find it.
  for (int bank : {4, 1, 4, 2, 5, 3, 1}) {
    r.clear_trace();
    const Point at = r.centre(kClosed[bank - 1]);
    r.tap(at.x, at.y);
    expect_chosen(r, bank);
    EXPECT_EQ(r.one("bankalar").sprite, letters[bank - 1]);
    ASSERT_EQ(r.count("ritimisik"), 1);
    EXPECT_EQ(r.one("ritimisik").x, r.one(kOpen[bank - 1]).x);
    EXPECT_DOUBLE_EQ(r.one("ritimisik").alpha, 0);  // fades in from its creation
    // Every open form clicks, after the stop of all sound.
    const auto& ev = r.trace().events();
    // An ASSERT, since the next line would read past the end of an empty trace.
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[0].kind, "stop_all");
    EXPECT_EQ(r.plays(), std::vector<std::string>{"dugme_ses"});
    EXPECT_EQ(r.started()[0].priority, 1);
    EXPECT_FALSE(r.started()[0].loop);
  }
}

TEST(BankButtons, APressStopsTheRhythmAndShowsTheStoppedLook) {
  RhythmGame r;
  r.choose_bank(2);
  r.tap_slot(6);
  r.w().create("Atakim2", 150, 58);
  r.w().sound().play("pi_do", 1, false);
  ASSERT_EQ(r.slot_type(6), "aa_6b");
  // Red here makes the later check for white meaningful: the press on bank 4 has to change it
  // back.
  ASSERT_EQ(r.one("start_efeki").blend, kRed);

  r.choose_bank(4);
  EXPECT_EQ(r.slot_type(6), "aa_6_bos");
  EXPECT_EQ(r.playing(), std::vector<std::string>{"dugme_ses"});
  EXPECT_EQ(r.one("start_efeki").blend, kWhite);
  EXPECT_EQ(r.one("stopp").sprite, "sprite21");
  EXPECT_EQ(r.count("sayi_isik"), 0);
  EXPECT_EQ(r.count("Atakim2"), 0);
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0);
  EXPECT_EQ(r.one("bankalar").sprite, "Bd");
  // The light is created anew at alpha 0 by the press, so full alpha is reached only after some
  // frames.
  r.frames(12);
  EXPECT_DOUBLE_EQ(r.one("ritimisik").alpha, 1);
  r.tap_slot(6);
  EXPECT_EQ(r.slot_type(6), "aa_6d");
}

TEST(BankButtons, ABankPressLeavesItsOwnAndTheVariationBanksPlayingObjects) {
  RhythmGame r;
  // Objects left playing from before, changed in place as a reset would leave them.
  r.w().change(r.slot(1), "aa_1d", false);
  r.w().change(r.slot(2), "aa_2f", false);
  r.w().change(r.slot(3), "aa_3", false);
  r.choose_bank(4);
  // Suffix d is the pressed bank 4 and f the variation bank, so both objects stay. `aa_3`, without
  // a suffix, belongs to bank 1 and goes idle.
  EXPECT_EQ(r.slot_type(1), "aa_1d");
  EXPECT_EQ(r.slot_type(2), "aa_2f");
  EXPECT_EQ(r.slot_type(3), "aa_3_bos");
}

TEST(BankButtons, ATouchSlidingAcrossClosedFormsChoosesEachOnce) {
  RhythmGame r;
  const Point b = r.centre("bankB_kapali");
  const Point c = r.centre("bankC_kapali");
  r.g().reklam = 0;
  r.down(0, b.x, b.y);
  r.frames(1);
  expect_chosen(r, 2);
  r.clear_trace();
  r.move(0, c.x, c.y);
  // Four frames on the same spot still give one click and one stop: the first turns the closed
  // form into the open one, which ignores a held touch.
  r.frames(4);
  expect_chosen(r, 3);
  EXPECT_EQ(r.plays(), std::vector<std::string>{"dugme_ses"});
  EXPECT_EQ(r.trace().of("stop_all").size(), 1u);
  r.up(0);
  r.frames(1);
}

TEST(BankButtons, HoldingTheChosenBanksOpenFormDoesNothing) {
  RhythmGame r;
  // A loop is playing before the hold, so an unwanted stop or reset would show in the trace or in
  // the slot's type.
  r.tap_slot(3);
  r.clear_trace();
  const Point a = r.centre("bankA_acik");
  r.down(0, a.x, a.y);
  r.frames(5);
  r.up(0);
  r.frames(1);
  EXPECT_TRUE(r.started().empty());
  EXPECT_TRUE(r.trace().of("stop_all").empty());
  EXPECT_TRUE(r.trace().of("stop").empty());
  EXPECT_EQ(r.slot_type(3), "aa_3");
}

TEST(BankButtons, InfoButtonsFillTheBankDisplayUntilSomethingEmptiesIt) {
  struct Case {
    const char* button;
    const char* picture;
  };
  for (const Case c : {Case{"b_b", "bank_bsi"}, Case{"b_c", "bank_csi"}, Case{"b_d", "bank_dsi"},
                       Case{"b_e", "banke_si"}, Case{"son_bank", "bankbninasi"}}) {
    // A new game for each button keeps the previous picture from satisfying the check.
    RhythmGame r;
    r.tap(c.button);
    r.frames(10);
    EXPECT_EQ(r.one("banka_ekrani").sprite, c.picture) << c.button;
  }
  RhythmGame r;
  r.tap("b_a");  // no handler
  EXPECT_EQ(r.one("banka_ekrani").sprite, "banka_ekrani");
}

TEST(BankButtons, TheLetterDisplayFadesInFromFrameThirty) {
  RhythmGame r;
  // Each pair is a frame and the alpha expected there; the one at 29 proves that the fade does not
  // begin a frame early.
  expect_fades(r, {{{"bankalar"}, {{29, 0}, {30, 0.2}, {40, 1}}}});
}

}  // namespace
}  // namespace dk::test
