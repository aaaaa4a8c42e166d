#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

bool prompt_open(RhythmGame& r) {
  return r.count("arka_rek_acik") == 1 && r.count("yes_rek_acik") == 1 && r.count("no_rek_acik") == 1;
}
bool prompt_closed(RhythmGame& r) {
  return r.count("arka_reks") == 1 && r.count("yes_rek_kapali") == 1 && r.count("no_rek_kapal") == 1;
}
std::vector<std::string> ads(RhythmGame& r) {
  std::vector<std::string> out;
  for (const auto& e : r.trace().of("ad")) out.push_back(e.name);
  return out;
}

TEST(AdGate, TheGateIsLockedAtEveryStartOfTheScreen) {
  RhythmGame r;
  EXPECT_EQ(r.g().reklam, 1);
  EXPECT_TRUE(prompt_closed(r));
  r.g().reklam = 0;
  r.w().restart_room();
  r.frames(1);
  EXPECT_EQ(r.g().reklam, 1);
}

TEST(AdGate, BankCOpensThePromptOnlyWhileLocked) {
  RhythmGame open;
  open.g().reklam = 0;
  open.choose_bank(3);
  EXPECT_EQ(open.g().abank, 3);
  EXPECT_TRUE(prompt_closed(open));

  RhythmGame r;
  r.choose_bank(3);
  EXPECT_EQ(r.g().abank, 3);
  EXPECT_EQ(r.count("bankC_acik"), 1);
  EXPECT_TRUE(prompt_open(r));
  // A slot press while it shows stops all sound and starts no rhythm.
  r.w().sound().play("pi_do", 1, false);
  r.clear_trace();
  r.tap_slot(1);
  EXPECT_EQ(r.slot_type(1), "aa_1_bos");
  EXPECT_TRUE(r.playing().empty());
  EXPECT_TRUE(r.started().empty());
}

// The three open forms fade in together over frames 50 to 65; the backdrop asks for an
// interstitial at frame 50 and shows one at frame 53 only if it is ready then.
TEST(AdGate, ThePromptFadesInAndShowsAReadyInterstitialOnce) {
  for (bool loaded_before : {false, true}) {
    SCOPED_TRACE(loaded_before ? "loaded before" : "not loaded");
    RhythmGame r;
    const Point c = r.centre("bankC_kapali");
    r.down(0, c.x, c.y);
    r.frames(1);  // frame 0 of the prompt
    r.up(0);
    ASSERT_TRUE(prompt_open(r));
    if (loaded_before) r.w().services().interstitial_load();
    r.clear_trace();
    const std::pair<int, double> ladder[] = {{50, 0.2}, {53, 0.4}, {56, 0.6}, {59, 0.7}, {62, 0.8}, {65, 1}};
    int at = 0;
    for (const auto& [frame, alpha] : ladder) {
      r.frames(frame - at - 1);
      for (const char* t : {"arka_rek_acik", "yes_rek_acik", "no_rek_acik"}) EXPECT_LT(r.one(t).alpha, alpha) << t;
      r.frames(1);
      at = frame;
      for (const char* t : {"arka_rek_acik", "yes_rek_acik", "no_rek_acik"})
        EXPECT_DOUBLE_EQ(r.one(t).alpha, alpha) << t << " at " << frame;
      if (frame == 53) {
        EXPECT_EQ(r.w().services().interstitial_showing(), loaded_before);
      }
    }
    const std::vector<std::string> expected =
        loaded_before ? std::vector<std::string>{"interstitial_show"}  // a ready one is not loaded again
                      : std::vector<std::string>{"interstitial_load"};
    EXPECT_EQ(ads(r), expected);
  }
}

TEST(AdGate, AnOnlineYesOpensTheGateAndShowsTheNotice) {
  RhythmGame r;
  r.choose_bank(3);
  r.frames(10);
  r.clear_trace();
  const Point yes = r.centre("yes_rek_acik");
  r.tap(yes.x, yes.y);  // before frame 50: nothing is ready to show
  EXPECT_EQ(r.g().reklam, 0);
  EXPECT_EQ(ads(r), std::vector<std::string>{"interstitial_load"});
  EXPECT_FALSE(r.w().services().interstitial_showing());
  EXPECT_EQ(r.count("arka_rek_acik"), 0);
  EXPECT_EQ(r.count("yes_rek_kapali"), 1);
  EXPECT_EQ(r.count("no_rek_kapal"), 1);
  ASSERT_EQ(r.count("acildilar"), 1);
  Instance& notice = r.one("acildilar");
  EXPECT_EQ(r.g().abank, 3);

  // The notice fades in by its own ladder; the backdrop's load and show never come.
  r.clear_trace();
  expect_fades(r, {{{"acildilar"}, {{49, 0.2}, {64, 1}}}});  // 50 and 65 frames after the Yes press
  EXPECT_TRUE(ads(r).empty());
  const double x = notice.x;
  r.frames(150 - 65);
  EXPECT_DOUBLE_EQ(notice.x, x + 20);  // slides right from frame 150
  r.frames(60);
  EXPECT_EQ(r.count("acildilar"), 0);  // gone once wholly outside the screen

  // The gate is open: the rhythms of bank C play, and bank C opens no prompt any more.
  r.tap_slot(6);
  EXPECT_EQ(r.slot_type(6), "aa_6c");
  EXPECT_EQ(r.playing(), std::vector<std::string>{"ritim6c"});
  r.choose_bank(1);
  r.choose_bank(3);
  EXPECT_EQ(r.count("arka_rek_acik"), 0);
}

TEST(AdGate, AnOfflineYesLeadsToTheNoConnectionScreenAndKeepsTheGate) {
  RhythmGame r({.online = false});
  r.choose_bank(3);
  r.clear_trace();
  const Point yes = r.centre("yes_rek_acik");
  r.down(0, yes.x, yes.y);
  r.frames(1);
  EXPECT_EQ(r.g().reklam, 1);
  const auto rooms = r.trace().of("room");
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].name, "bahln");
  EXPECT_EQ(r.w().current_room(), "bahln");
}

TEST(AdGate, NoChoosesBankBAndClosesThePrompt) {
  RhythmGame r;
  r.choose_bank(3);
  ASSERT_TRUE(prompt_open(r));
  // Playing slot objects of every bank, as a reset would find them.
  r.w().change(r.slot(1), "aa_1", false);
  r.w().change(r.slot(2), "aa_2b", false);
  r.w().change(r.slot(3), "aa_3d", false);
  r.w().change(r.slot(4), "aa_4e", false);
  r.w().change(r.slot(5), "aa_5f", false);
  r.w().change(r.slot(6), "aa_6c", false);
  r.w().change(r.slot(7), "aa_7", false);
  r.w().change(r.slot(8), "aa_8d", false);
  r.w().create("Atakim2", 150, 58);
  r.w().create("sayi_isik", 400, 60);
  r.one("start_efeki").blend = kRed;
  r.w().sound().play("pi_do", 1, false);
  r.frames(20);
  r.clear_trace();
  r.tap("no_rek_acik");

  EXPECT_EQ(r.g().abank, 2);
  EXPECT_EQ(r.count("bankB_acik"), 1);
  for (const char* c : {"bankA_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"}) EXPECT_EQ(r.count(c), 1) << c;
  ASSERT_EQ(r.count("ritimisik"), 1);
  EXPECT_EQ(r.one("ritimisik").x, r.one("bankB_acik").x);
  EXPECT_EQ(r.one("bankalar").sprite, "Bb");
  EXPECT_EQ(r.count("Atakim2"), 0);
  EXPECT_EQ(r.count("sayi_isik"), 0);
  EXPECT_EQ(r.one("start_efeki").blend, kWhite);
  EXPECT_EQ(r.one("stopp").sprite, "sprite21");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0);
  EXPECT_EQ(r.playing(), std::vector<std::string>{"dugme_ses"});  // bank B's click, after the stop
  // Banks 1, 3, 4 and 5 reset; bank 2 and the variation bank left alone.
  for (int n : {6, 7, 8, 3, 4}) EXPECT_EQ(r.slot_type(n), rhythm::idle_name(n)) << n;
  EXPECT_EQ(r.slot_type(1), "aa_1_bos");
  EXPECT_EQ(r.slot_type(2), "aa_2b");
  EXPECT_EQ(r.slot_type(5), "aa_5f");
  EXPECT_TRUE(prompt_closed(r));
  EXPECT_EQ(r.g().reklam, 1);

  // Closed early, the backdrop does not fade back into view.
  r.frames(60);
  EXPECT_DOUBLE_EQ(r.one("arka_reks").alpha, 0);
  // The places of Yes and No do nothing now.
  r.clear_trace();
  r.tap(300, 324);
  r.tap(500, 324);
  EXPECT_TRUE(r.started().empty());
  EXPECT_TRUE(r.trace().of("stop_all").empty());
  EXPECT_TRUE(ads(r).empty());
  EXPECT_TRUE(prompt_closed(r));
  // The next slot press plays bank B; bank C opens the prompt again.
  r.tap_slot(9);
  EXPECT_EQ(r.slot_type(9), "aa_9b");
  r.choose_bank(3);
  EXPECT_TRUE(prompt_open(r));
}

}  // namespace
}  // namespace dk::test
