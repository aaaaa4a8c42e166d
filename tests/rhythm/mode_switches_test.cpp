/*
 * Drives the switches `o_bbb`, `o_aaa` and `o_ccc` between five-bank mode and variation mode.
 * `o_bbb` removes the bank forms, puts plain places there and sets `abank` to 6; `o_aaa` brings
 * the forms back with bank A open, but in five-bank mode it keeps the chosen bank. Both stop the
 * rhythm, and the tests follow that through slot types, sprites, instance counts and playing
 * sounds. `o_ccc` only shows a timed notice.
 */
#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"

namespace dk::test {
namespace {

const char* const kForms[] = {"bankA_kapali", "bankA_acik", "bankB_kapali", "bankB_acik", "bankC_kapali",
                              "bankC_acik",   "bankD_kapali", "bankD_acik", "bankE_kapali", "bankE_acik"};
const char* const kPlaces[] = {"bbanka", "bbankb", "bbankc", "bbankd", "bbanke"};
const char* const kInfo[] = {"b_b", "b_c", "b_d", "b_e"};

// Counts open and closed forms together: 5 in five-bank mode, one per bank, and 0 in variation
// mode.
int forms(RhythmGame& r) {
  int n = 0;
  for (const char* f : kForms) n += r.count(f);
  return n;
}

TEST(ModeSwitches, TheVariationSwitchReplacesTheBanksByTheirPlaces) {
  RhythmGame r;
  r.g().reklam = 0;
  r.choose_bank(3);
  r.tap_slot(4);
  ASSERT_EQ(r.slot_type(4), "aa_4c");
  r.w().create("Atakim2", 150, 58);
  // Read before the switch, because `bankA_kapali` is gone afterwards and the new light must stand
  // at its x.
  const double a_x = r.one("bankA_kapali").x;

  r.choose_bank(6);
  EXPECT_EQ(r.slot_type(4), "aa_4_bos");
  EXPECT_TRUE(r.playing().empty());
  EXPECT_EQ(forms(r), 0);
  for (const char* p : kPlaces) EXPECT_EQ(r.count(p), 1) << p;
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, a_x);
  EXPECT_EQ(r.one("bankalar").sprite, "Ba");
  EXPECT_EQ(r.g().abank, 6);
  EXPECT_EQ(r.g().varvar, 0);
  EXPECT_EQ(r.count("Atakim2"), 0);
  EXPECT_EQ(r.one("banka_ekrani").sprite, "kenar");
  for (const char* b : kInfo) EXPECT_EQ(r.count(b), 0) << b;  // deactivated
  EXPECT_EQ(r.count("b_a"), 0);
  EXPECT_EQ(r.count("son_bank"), 2);  // `b_a` became one
  EXPECT_EQ(r.one("o_bbb").sprite, "bx");
  EXPECT_EQ(r.one("o_aaa").sprite, "aaaasd");
  EXPECT_EQ(r.one("o_ak1").sprite, "iskxc");
  EXPECT_EQ(r.one("o_ak2").sprite, "isaxc");
  EXPECT_EQ(r.one("o_ak3").sprite, "iskxc");
  // Touches no longer reach the deactivated info buttons.
  r.tap(448 + 20, 204 + 20);
  EXPECT_EQ(r.one("banka_ekrani").sprite, "kenar");

  // With `abank` at 6, the next press starts the f form of the slot, where bank 3 gave `aa_4c`.
  r.tap_slot(4);
  EXPECT_EQ(r.slot_type(4), "aa_4f");
}

TEST(ModeSwitches, TheFiveBankSwitchBringsBackBankA) {
  RhythmGame r;
  // Bank 4 is chosen first to show that the way back leads to bank 1 and not to the bank that was
  // open before.
  r.choose_bank(4);
  r.choose_bank(6);
  r.tap_slot(2);
  r.clear_trace();
  r.tap("o_aaa");
  EXPECT_EQ(r.slot_type(2), "aa_2_bos");
  EXPECT_TRUE(r.playing().empty());
  EXPECT_EQ(r.count("bankA_acik"), 1);
  for (const char* c : {"bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"}) EXPECT_EQ(r.count(c), 1);
  for (const char* p : kPlaces) EXPECT_EQ(r.count(p), 0);
  EXPECT_TRUE(r.started().empty());  // the forms come back without events: no clicks
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, r.one("bankA_acik").x);
  EXPECT_EQ(r.g().abank, 1);
  EXPECT_EQ(r.g().varvar, 20);
  EXPECT_EQ(r.one("o_aaa").sprite, "ax");
  EXPECT_EQ(r.one("o_bbb").sprite, "bx");  // keeps its variation-mode look
  for (const char* b : kInfo) EXPECT_EQ(r.count(b), 1) << b;
  r.tap("b_c");
  EXPECT_EQ(r.one("banka_ekrani").sprite, "bank_csi");
}

TEST(ModeSwitches, InFiveBankModeTheFiveBankSwitchKeepsTheChosenBank) {
  RhythmGame r;
  r.choose_bank(4);
  r.tap("o_aaa");
  EXPECT_EQ(r.g().abank, 4);
  EXPECT_EQ(r.count("bankD_acik"), 1);
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, r.one("bankD_acik").x);
  // The letter display changes to A's even though bank 4 stays chosen and lit.
  EXPECT_EQ(r.one("bankalar").sprite, "Ba");
}

TEST(ModeSwitches, TheVariationSwitchShowsOneTutorialHintPerPressWhileHintsAreOn) {
  RhythmGame r;
  const Instance& sw = r.one("o_bbb");
  const Point p = r.centre("o_bbb");
  r.down(0, p.x, p.y);
  // Six frames of holding must leave a single hint: it belongs to the press, not to each held
  // frame.
  r.frames(6);
  r.up(0);
  r.frames(1);
  ASSERT_EQ(r.count("o_tan3"), 1);
  EXPECT_EQ(r.one("o_tan3").x, sw.x - 350);
  EXPECT_EQ(r.one("o_tan3").y, sw.y - 125);
  // Again in variation mode: no forms change, the bank light comes again, another hint.
  r.tap("o_bbb");
  EXPECT_EQ(r.count("o_tan3"), 2);
  EXPECT_EQ(r.g().abank, 6);
  EXPECT_EQ(r.count("ritimisik"), 1);
  EXPECT_DOUBLE_EQ(r.one("ritimisik").alpha, 0);

  RhythmGame hidden;
  // `yok` at 1 turns the hints off, so the same press creates none.
  hidden.g().yok = 1;
  hidden.tap("o_bbb");
  EXPECT_EQ(hidden.count("o_tan3"), 0);
}

TEST(ModeSwitches, HoldingEitherSwitchSilencesNotesInEveryFrame) {
  for (const char* sw : {"o_bbb", "o_aaa"}) {
    RhythmGame r;
    const Point p = r.centre(sw);
    r.down(0, p.x, p.y);
    r.frames(2);
    // The note starts when the switch has already been held for two frames, so the stop made at
    // the press cannot explain the silence; only a stop repeated while holding can.
    r.w().sound().play("pi_do", 1, false);
    r.frames(1);
    EXPECT_TRUE(r.playing().empty()) << sw;
    r.up(0);
    r.frames(1);
  }
}

TEST(ModeSwitches, TheThirdSwitchShowsItsNoticeForFiftyFramesAfterTheLastPress) {
  RhythmGame r;
  Instance& c = r.one("o_ccc");
  EXPECT_EQ(c.sprite, "cccasd");
  r.tap("o_ccc");  // pressed in the first frame of the tap
  // A tap lasts two frames, so 18 more put the second press 20 frames after the first.
  r.frames(18);
  r.tap("o_ccc");  // pressed 20 frames later
  EXPECT_EQ(c.sprite, "kullanyok");
  // The tap ends one frame after its press, and 1 + 48 = 49. Counted from the first press this is
  // frame 69, so a notice still showing proves that the second press restarted the 50 frames.
  r.frames(48);  // 49 frames after the press
  EXPECT_EQ(c.sprite, "kullanyok");
  r.frames(1);
  EXPECT_EQ(c.sprite, "cccasd");
}

TEST(ModeSwitches, TheFirstModeIndicatorAnimates) {
  RhythmGame r;
  EXPECT_DOUBLE_EQ(r.one("o_ak1").image_speed, 0.1);
}

}  // namespace
}  // namespace dk::test
