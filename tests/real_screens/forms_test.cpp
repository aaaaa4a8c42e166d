// Two-form items on the program's screens: an in-place change takes the new type's depth, so every
// open form is drawn where its type stands, over what it covers, and a closed form draws nothing of
// the item.
#include <gtest/gtest.h>

#include <functional>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

const char* const kColourPage[] = {"o_kirmizi", "o_sari", "o_yesil", "o_mavi",
                                   "o_mor",     "o_pembe", "o_yavruagzi", "o_geriy"};

TEST(Forms, TheColourPageIsDrawnOverItsBackdrop) {
  Player p;
  p.to_keyboard();
  p.tap("o_ayarlar");
  p.frames(30);  // the colour page's fade-in has run out
  for (const char* item : kColourPage) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(p.drawn_over(item, "o_ekran_arka"));
    EXPECT_DOUBLE_EQ(p.drawn_alpha(item), 1);
  }
  for (const char* gone : {"o_face", "o_web", "o_ayarlar", "o_cikis_tusu"}) EXPECT_TRUE(p.drawn_at(gone).empty());

  // Back: the backdrop and the back button go, the colour buttons stay in view and answer.
  p.tap("o_geriy");
  EXPECT_TRUE(p.drawn_at("o_ekran_arka").empty());
  EXPECT_TRUE(p.drawn_at("o_geriy").empty());
  for (const char* item : {"o_kirmizi", "o_yavruagzi"}) EXPECT_EQ(p.drawn_at(item).size(), 1u) << item;
  p.tap("o_mor");
  EXPECT_EQ(p.g().renk, 5);
}

// Every other item the program changes in place, opened through its own control on the keyboard
// screen: what it must be drawn over once open.
TEST(Forms, EveryOpenFormIsDrawnOverWhatItCovers) {
  struct Case {
    const char* what;
    std::function<void(Player&)> open;
    std::vector<std::pair<const char*, const char*>> over;  // {drawn over, drawn under}
  };
  const std::vector<Case> cases = {
      {"the advertisement prompt",
       [](Player& p) {
         p.tap("bankC_kapali");
         p.frames(70);
       },
       {{"arka_rek_acik", "slot_bos"},
        {"arka_rek_acik", "bankB_kapali"},
        {"arka_rek_acik", "aa1"},
        {"arka_rek_acik", "duss"},
        {"yes_rek_acik", "arka_rek_acik"},
        {"no_rek_acik", "arka_rek_acik"}}},
      {"its notice",
       [](Player& p) {
         p.tap("bankC_kapali");
         p.tap("yes_rek_acik");
         p.frames(70);
       },
       {{"acildilar", "slot_bos"}, {"acildilar", "aa1"}}},
      {"a rhythm bank", [](Player& p) { p.tap("bankB_kapali"); }, {{"ritimisik", "bankB_acik"}}},
      {"a sound bank", [](Player& p) { p.tap("sesbank_b_kapali"); }, {{"ses_mes_isik", "sesbank_b_acik"}}},
      {"a playing slot", [](Player& p) { p.tap("aa_2_bos"); }, {{"sayi_isik", "slot_calan"}}},
      {"the variation places",
       [](Player& p) {
         p.tap("o_bbb");
         p.frames(12);
       },
       {{"ritimisik", "bbanka"}}},
      {"the second voice", [](Player& p) { p.tap("o_fon1"); }, {{"o_fon2", "arkaplan"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player p;
    p.to_keyboard();
    c.open(p);
    for (const auto& [over, under] : c.over) EXPECT_TRUE(p.drawn_over(over, under)) << over << " over " << under;
  }
}

TEST(Forms, AClosedPromptDrawsNothing) {
  Player p;
  p.to_keyboard();
  p.tap("bankC_kapali");
  p.frames(10);
  p.tap("no_rek_acik");  // before the prompt's interstitial can show
  p.frames(70);
  for (const char* item : {"arka_rek_acik", "yes_rek_acik", "no_rek_acik"}) EXPECT_TRUE(p.drawn_at(item).empty());
}

}  // namespace
}  // namespace dk::test
