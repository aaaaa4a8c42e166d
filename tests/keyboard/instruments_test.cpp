// The instrument buttons and the sound banks: selection, the lights, the pictures and the start of
// the keyboard screen.

#include <gtest/gtest.h>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

// One instrument button as a table row. `type` is the name a place carries while its bank is open,
// and `picture` is the sprite that `o_ekran_ses` shows after a press.
struct Button {
  std::string type;
  // The value expected in `g().nota` after a press. It isn't the place number and may repeat: in
  // bank A, place 2 gives 5, while places 1 and 9 both give 9.
  int nota;
  std::string picture;
};

// Bank by bank, place by place: the type, instrument number and picture of each instrument button.
const std::vector<std::vector<Button>> kBanks = {
    {{"s1", 9, "pianoss"}, {"s2", 5, "meyyo"}, {"s3", 20, "zurro"}, {"s4", 45, "neyyo"}, {"s5", 47, "elektoo"},
     {"s6", 41, "sazzo"}, {"s7", 7, "konuno"}, {"s8", 8, "kemcello"}, {"s9", 9, "pianoss"}, {"s10", 10, "uddo"}},
    {{"s11", 44, "akerdnloo"}, {"s12", 12, "macunsloo"}, {"s13", 22, "kanun_tirreme"}, {"s14", 21, "gitarlo"},
     {"s_15", 15, "yaylim"}, {"s_16", 16, "organno"}, {"s_17", 17, "klarnetto"}, {"s_18", 18, "kenamlo"},
     {"s_19", 19, "ufleme_kavallo"}, {"s_20", 20, "korollo"}},
    {{"s_21", 41, "tamburro"}, {"s_22", 14, "kenamlo"}, {"s_23", 23, "abdallo"}, {"s_24", 49, "uddo"},
     {"s_25", 46, "drummlo"}, {"s_26", 26, "k_arabeko"}, {"s_27", 27, "k_turku"}, {"s_28", 28, "k_tsm"},
     {"s_29", 29, "k_thm"}, {"s_30", 30, "thm_2lo"}},
    {{"s_31", 31, "acikli"}, {"s_32", 32, "orya"}, {"s_33", 33, "halayto"}, {"s_34", 34, "ory2"},
     {"s_35", 35, "thmm"}, {"s_36", 36, "eski"}, {"s_37", 37, "halkk"}, {"s_38", 38, "uzunh"},
     {"s_39", 39, "koro2"}, {"s_40", 40, "drumo"}},
    {{"s_41", 41, "elektoo"}, {"s_42", 42, "zurro"}, {"s_43", 43, "kenamlo"}, {"s_44", 44, "konuno"},
     {"s_45", 45, "elektoo"}, {"s_46", 46, "sazzo"}, {"s_47", 47, "kenamlo"}, {"s_48", 48, "korollo"},
     {"s_49", 49, "elektoo"}, {"s_50", 50, "macunsloo"}},
};

// What a bank selection must show. `closed` and `open` name the two forms of the bank's button, of
// which one exists at a time. `letter` is the sprite of `ses_bank`, `plate` that of `o_a_bank` and
// `picture` that of `o_ekran_ses`.
struct Bank {
  std::string closed, open, letter, picture;
  // Counted from 1, as `place()` expects. Bank B's 9 means `kBanks[1][8]`, the row of `s_19`.
  int default_place;
  // Repeats the number in the default place's `kBanks` row, as `picture` repeats its picture, so a
  // change to a default button has to be made in both tables.
  int nota;
  std::string plate;
};
// Indexed by the same bank number as `kBanks`. The names are written out because they follow no
// single pattern: the open forms of D and E begin with `ses_bank_`, the others with `sesbank_`.
const std::vector<Bank> kBankButtons = {
    {"sesbank_a_kapali", "sesbank_a_acik", "Ba", "pianoss", 1, 9, "a_bank_a"},
    {"sesbank_b_kapali", "sesbank_b_acik", "Bb", "ufleme_kavallo", 9, 19, "a_bank_b"},
    {"sesbank_c_kapali", "sesbank_c_acik", "Bc", "tamburro", 1, 41, "a_bank_c"},
    {"sesbank_d_kapali", "ses_bank_d_acik", "Bd", "acikli", 1, 31, "a_bank_d"},
    {"sesbank_e_kapali", "ses_bank_e_acik", "Be", "elektoo", 1, 41, "a_bank_e"},
};

// Holds the ten places by instance id rather than by type, because a bank selection changes a
// place's type name while the tests go on addressing the same instance.
class Instruments : public ::testing::Test {
 protected:
  // The ten button places, in place order, as the screen created them.
  Instruments() {
    // Works only while bank A is open, since the places are looked up by bank A's type names. The
    // ids found here stay in use after the names have changed.
    for (const Button& b : kBanks[0]) places.push_back(game.w().first(b.type)->id);
  }
  // `n` runs from 1 to 10. Any other number makes `at` throw, so a wrong place ends the test
  // instead of reading past the list.
  Instance& place(int n) { return *game.w().find(places.at(n - 1)); }
  // The count check lets the test go on, so with duplicates the first created is returned. With
  // none, `at(0)` throws, which also fails the test.
  Instance& one(const std::string& type) {
    auto v = game.all(type);
    EXPECT_EQ(v.size(), 1u) << type;
    return *v.at(0);
  }
  // Exactly one light, at this instance, which alone of the places shows the selected picture.
  void expect_selected(int n) {
    Instance& light = one("ses_isik");
    EXPECT_EQ(light.x, place(n).x);
    EXPECT_EQ(light.y, place(n).y);
    // Goes through all ten places, so a previous choice that kept its lit picture fails here too.
    for (int p = 1; p <= 10; ++p)
      EXPECT_EQ(place(p).sprite, p == n ? "acik_dusta" : "duss") << "place " << p;
  }
  // The bank state after a selection of bank `b` and a choice at place `n`.
  void expect_bank(int b) {
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(place(p).name(), kBanks[b][p - 1].type);
    EXPECT_EQ(one("ses_bank").sprite, kBankButtons[b].letter);
    EXPECT_EQ(one("o_a_bank").sprite, kBankButtons[b].plate);
    Instance& bank_light = one("ses_mes_isik");
    Instance& open = one(kBankButtons[b].open);
    EXPECT_EQ(bank_light.x, open.x);
    EXPECT_EQ(bank_light.y, open.y);
    // Exactly one bank may be in its open form, and each bank must exist in exactly one form: the
    // open one for `b`, the closed one for the other four.
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(game.w().count(kBankButtons[o].open), o == b ? 1 : 0);
      EXPECT_EQ(game.w().count(kBankButtons[o].closed), o == b ? 0 : 1);
    }
  }
  // An open bank has no closed button to tap, so choosing it again does nothing and the current
  // instrument stays. `choose_bank(0)` right after the start leaves place 9 selected.
  void choose_bank(int b) {
    if (game.w().count(kBankButtons[b].closed)) game.tap(kBankButtons[b].closed);
  }
  int clicks() {
    int n = 0;
    for (const auto& s : game.plays()) n += s == "dugme_ses";
    return n;
  }

  // Declared before `places` and so built first; the constructor's body needs the running game to
  // look the buttons up.
  KeyboardGame game;
  std::vector<InstanceId> places;
};

TEST_F(Instruments, TheScreenStartsInBankAOnInstrumentNine) {
  // The number alone can't tell place 1 from place 9, as both carry 9. The check of the light's
  // place below does.
  EXPECT_EQ(game.g().nota, 9);
  expect_selected(9);  // s1, s6 and s9 select themselves in turn; s9 comes last
  expect_bank(0);
  EXPECT_EQ(one("o_ekran_ses").sprite, "pianoss");
}

TEST_F(Instruments, EveryButtonSelectsItsInstrument) {
  for (int b = 0; b < 5; ++b) {
    choose_bank(b);
    for (int p = 1; p <= 10; ++p) {
      const Button& want = kBanks[b][p - 1];
      SCOPED_TRACE(want.type);
      // Clears after the bank choice, so that `clicks()` counts this press alone.
      game.clear_trace();
      game.tap(place(p).x + 20, place(p).y + 20);
      EXPECT_EQ(game.g().nota, want.nota);
      EXPECT_EQ(one("o_ekran_ses").sprite, want.picture);
      EXPECT_EQ(clicks(), 1);
      expect_selected(p);
      expect_bank(b);  // a press changes nothing of the banks
    }
  }
}

TEST_F(Instruments, PressingTheSelectedButtonAgainMakesANewLightAndRestartsTheDisplay) {
  game.tap(place(3).x + 20, place(3).y + 20);
  // The id is copied because the next press replaces the light with another instance; comparing
  // ids is what shows the replacement.
  const InstanceId light = one("ses_isik").id;
  game.frames(5);
  game.clear_trace();
  // The touch stays down here, so the new light and the restarted display are seen on the press
  // itself, before any release.
  game.down(0, place(3).x + 20, place(3).y + 20);
  game.frames(1);
  EXPECT_NE(one("ses_isik").id, light);
  EXPECT_LT(one("o_ekran_ses").image_index, 2);  // from frame 0 again
  // Holding and releasing do nothing more.
  game.frames(10);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(game.g().nota, 20);
}

TEST_F(Instruments, AChoiceStopsNoNoteAndTheBendStillReachesIt) {
  game.key(96);
  // Kept before the instrument changes, so the checks below follow this very note.
  const SoundHandle note = game.g().yanki;
  ASSERT_TRUE(game.w().sound().playing(note));
  game.tap(place(7).x + 20, place(7).y + 20);
  EXPECT_TRUE(game.w().sound().playing(note));
  game.key(27);
  EXPECT_DOUBLE_EQ(game.w().sound().effective_pitch(note), 1.03);
  game.clear_trace();
  game.key(96);
  // The next note comes from place 7's instrument, so the choice applies to new notes while the
  // old one sounds on.
  EXPECT_EQ(game.plays(), std::vector<std::string>{"kanunk_do"});
}

TEST_F(Instruments, EveryBankSelectionSelectsTheBanksDefault) {
  // Each bank from each other, bank A last; a choice within the bank first, which the bank forgets.
  for (int from = 0; from < 5; ++from)
    for (int to = 0; to < 5; ++to) {
      // The current bank has no closed button to tap, so 20 of the 25 pairs remain.
      if (from == to) continue;
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
      choose_bank(from);
      // Place 4 is no bank's default (those are 1 and 9), so the selection really has to move for
      // the checks below to pass.
      game.tap(place(4).x + 20, place(4).y + 20);
      game.clear_trace();
      game.tap(kBankButtons[to].closed);
      expect_bank(to);
      expect_selected(kBankButtons[to].default_place);
      EXPECT_EQ(game.g().nota, kBankButtons[to].nota);
      EXPECT_EQ(one("o_ekran_ses").sprite, kBankButtons[to].picture);
      EXPECT_TRUE(game.plays().empty());  // no sound started
      EXPECT_TRUE(game.trace().of("stop").empty());
    }
}

TEST_F(Instruments, TouchingTheCurrentBankChangesNothing) {
  game.tap(place(5).x + 20, place(5).y + 20);
  game.tap("sesbank_a_acik");
  // Still place 5's number. Selecting bank A afresh would have given its default, 9.
  EXPECT_EQ(game.g().nota, 47);
  expect_selected(5);
}

TEST_F(Instruments, ASlideOntoABankSwapsThePlacesButLeavesThePlateAndLightsUntilAPress) {
  const Point b = game.centre("sesbank_b_kapali");
  game.down(0, b.x, b.y + 30);  // on instrument place 2, which it selects
  // This frame lets the press land on the instrument place before the finger moves on to the bank
  // button.
  game.frames(1);
  game.move(0, b.x, b.y);
  game.frames(3);
  EXPECT_EQ(place(1).name(), "s11");
  EXPECT_EQ(one("ses_bank").sprite, "Bb");
  EXPECT_EQ(game.g().nota, 19);
  expect_selected(9);
  EXPECT_EQ(one("o_a_bank").sprite, "a_bank_a");
  // Bank A's button is still the open one although the places already belong to B. B's closed
  // button therefore remains, and the press further down can tap it.
  EXPECT_EQ(game.w().count("sesbank_a_acik"), 1);
  EXPECT_EQ(one("ses_mes_isik").x, game.w().first("sesbank_a_acik")->x);
  game.up(0);
  game.frames(2);

  // A choice within the places, then a press on B: the places stay, the choice keeps its picture,
  // and the default is selected beside it.
  game.tap(place(2).x + 20, place(2).y + 20);
  game.tap("sesbank_b_kapali");
  expect_bank(1);
  EXPECT_EQ(game.g().nota, 19);
  // Two places show the lit picture here, so `expect_selected`, which allows one, can't be used;
  // the single light is counted instead.
  EXPECT_EQ(place(2).sprite, "acik_dusta");
  EXPECT_EQ(place(9).sprite, "acik_dusta");
  EXPECT_EQ(game.w().count("ses_isik"), 1);
}

TEST_F(Instruments, BanksCAndEBothSelectFortyOne) {
  game.tap("sesbank_c_kapali");
  game.clear_trace();
  game.key(96);
  const auto c = game.plays();
  game.tap("sesbank_e_kapali");
  EXPECT_EQ(one("o_a_bank").sprite, "a_bank_e");  // bank E's own plate
  EXPECT_EQ(one("o_ekran_ses").sprite, "elektoo");
  game.clear_trace();
  game.key(96);
  // `s_21` and `s_41` both carry 41, so the key plays the same sound. Only the plate, the letter
  // and the pictures tell the two banks apart.
  EXPECT_EQ(game.plays(), c);
}

TEST_F(Instruments, ThePlateIsTintedByTheColourTheme) {
  const std::vector<std::pair<double, int>> cases = {{0, 255},      {1, 255},      {2, 65280},   {3, 12632256},
                                                     {4, 4235519},  {5, 16776960}, {6, 12632256}, {7, 65535}};
  for (auto [renk, tint] : cases) {
    game.g().renk = renk;
    game.frames(1);
    EXPECT_EQ(one("o_a_bank").blend, tint) << renk;
  }
  // Past the listed themes, the tint is the same as for 7.
  game.g().renk = 9;
  game.frames(1);
  EXPECT_EQ(one("o_a_bank").blend, 65535);
}

TEST_F(Instruments, AnInstanceChangedIntoACreationHandlerButtonRunsNoHandler) {
  game.tap("sesbank_e_kapali");  // place 4 becomes s_44, whose creation selects 44
  EXPECT_EQ(game.g().nota, 41);
  expect_selected(1);
}

TEST_F(Instruments, ButtonsLetterKeysAndPadsDrawTheirLabelsOverTheirPictures) {
  // Gathers the names drawn at exactly this point, in drawing order, so a later name lies over an
  // earlier one. The exact comparison relies on pictures and labels being drawn at the instance's
  // own coordinates.
  auto labels_at = [&](double x, double y) {
    std::vector<std::string> out;
    for (const auto& c : game.platform().renderer().cmds())
      if (c.x == x && c.y == y) out.push_back(c.name);
    return out;
  };
  game.frames(1);
  EXPECT_EQ(labels_at(place(9).x, place(9).y), (std::vector<std::string>{"acik_dusta", "etiket_s9", "ses_isik"}));  // the light over both
  const Instance& a = one("kalindo");
  EXPECT_EQ(labels_at(a.x, a.y), (std::vector<std::string>{"lee", "etiket_kalindo"}));
  const Instance& pad = one("ziller");
  EXPECT_EQ(labels_at(pad.x, pad.y), (std::vector<std::string>{"pad_ziller", "etiket_ziller"}));
  game.tap("sesbank_e_kapali");
  // Place 4 isn't selected after the bank change, so it has the unlit picture and no light, and
  // its label follows the new type name.
  EXPECT_EQ(labels_at(place(4).x, place(4).y), (std::vector<std::string>{"duss", "etiket_s_44"}));
}

}  // namespace
}  // namespace dk::test
