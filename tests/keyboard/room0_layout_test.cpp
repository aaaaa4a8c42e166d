// The keyboard screen's table: every object in its creation order, and the layout rules: touch
// targets large enough, apart, clear of the banner and of the touch keys, and the settings panel over
// displays only.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

// Controls of the rhythm block and of the shell placed on the keyboard screen that answer touches,
// so the layout rules below hold for them.
const std::vector<std::string> kOtherTouchControls = {
    "aa_1_bos", "aa_2_bos", "aa_3_bos", "aa_4_bos", "aa_5_bos", "aa_6_bos", "aa_7_bos", "aa_8_bos", "aa_9_bos",
    "aa_10_bos", "bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali", "b_b", "b_c", "b_d", "b_e",
    "son_bank", "aa6", "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1", "yuzoyusss", "aa2", "yyuzotuz", "aa3",
    "ab3", "ab4", "tempo_secici", "art_", "eksi", "o_varvar1_acik", "o_varvar2_acik", "o_varvar3_acik", "stopp",
    "o_aaa", "o_bbb", "o_ccc", "cikis_ac", "powder", "o_yardim_iste", "o_ilitism", "o_youtb", "faceye", "webe",
    "o_kelsu_logo", "o_face", "o_web", "o_ayarlar", "o_cikis_tusu", "o_teker_renk", "o_tan_t_m", "tus_aca",
    "tus_kapa"};
// Placed without a picture: invisible controllers and the closed forms.
const std::set<std::string> kNoPicture = {
    "renkler_ayar", "goster_ayar", "o_ses_kontrol", "reklamkold", "ataklar_cal", "arka_reks", "yes_rek_kapali",
    "no_rek_kapal", "baslar_cal", "cal", "cal_karma", "yeni_sesler_cal", "picC_al", "a_3", "o_kirmizi_kapali",
    "o_sari_kapali", "o_yesil_kapali", "o_mavi_kapali", "o_mor_kapali", "o_pembe_kapali", "o_yavruagzi_kapali",
    "o_geriy_kapali", "o_ayar_tutamak_kapali", "o_gorusmek_uzere_acma"};
// These lie on the settings panel by design. The layout test exempts them from the rule that the
// panel covers no touch target and requires them to lie wholly within it.
const std::set<std::string> kPanelItems = {"o_face", "o_web", "o_ayarlar", "o_cikis_tusu"};

// The box a picture covers when its origin is put at (x, y). With origin (10, 5), size 40 by 30
// and position (100, 50), it spans 90 to 130 across and 45 to 75 down.
Box box_at(const SpriteInfo& s, double x, double y) {
  Box b;
  b.l = x - s.ox;
  b.t = y - s.oy;
  b.r = b.l + s.w;
  b.b = b.t + s.h;
  b.valid = true;
  return b;
}

// Starts the whole program on the keyboard screen, so the tests can read both the room's placement
// table and the live instances made from it.
class Room0 : public ::testing::Test {
 protected:
  // The box of an instance showing a picture of the catalogue.
  Box box(const Instance& i, const std::string& pic) {
    // The picture is passed by name rather than taken from the instance, so a look that isn't
    // showing now can be measured too. An unknown name is reported and gives a default box, and
    // the test goes on.
    const SpriteInfo* s = game.w().sprites().find(pic);
    EXPECT_NE(s, nullptr) << "no size for '" << pic << "' of " << i.name();
    return s ? box_at(*s, i.x, i.y) : Box{};
  }
  // The handlers belong to the type, so one of press, hold or release is enough to make every
  // instance of it a touch target.
  static bool touchable(const Instance& i) { return i.type->press || i.type->hold || i.type->release; }
  // Read from the room's table rather than from the live instances, so nothing that happens after
  // the start can alter the order.
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const Placement& p : game.w().find_room("room0")->placements) out.push_back(p.type);
    return out;
  }
  std::size_t index(const std::string& type) {
    auto o = order();
    // Finds the first placement. A missing type is reported and gets the index just past the end,
    // as if it were created last.
    auto it = std::find(o.begin(), o.end(), type);
    EXPECT_NE(it, o.end()) << type;
    return static_cast<std::size_t>(it - o.begin());
  }
  // Compares neighbours only, which is enough to fix the order of the whole list. Other objects
  // may stand between them.
  void expect_order(const std::vector<std::string>& types) {
    for (std::size_t k = 1; k < types.size(); ++k)
      EXPECT_LT(index(types[k - 1]), index(types[k])) << types[k - 1] << " before " << types[k];
  }
  Instance& one(const std::string& type) { return *game.w().first(type); }

  KeyboardGame game;
};

TEST_F(Room0, HoldsEveryObjectOnceInItsCreationOrder) {
  std::map<std::string, int> count;
  for (const std::string& t : order()) ++count[t];
  // The edge is exempt because it is made of several pieces; a test below expects four.
  for (const auto& [t, n] : count)
    if (t != "kenar_cizgisi") {
      EXPECT_EQ(n, 1) << t;
    }
  // The loop above sees only names that are placed. Here `count[t]` gives 0 for a name that is
  // absent, so a missing object fails too.
  for (const char* t :
       {"o_ses_kontrol", "picC_al", "object16", "a_3", "o_ekran_ses", "ses_bank", "o_a_bank", "o_fon1", "cal",
        "cal_karma", "yeni_sesler_cal", "baslar_cal", "yazilari_doremi", "doremi_durdurucu_ust",
        "doremi_durdurucu_alt", "d3_gizli", "cosku", "islik", "zilgit", "ziller", "kalindo", "incela"})
    EXPECT_EQ(count[t], 1) << t;

  expect_order({"renkler_ayar", "arkaplans", "o_tan_t_m", "goster_ayar"});
  // Checked pair by pair: each must come after `reklamkold`, and this line asks for no order among
  // them.
  for (const char* t : {"aa_1_bos", "aa_10_bos", "bankA_acik", "bankE_kapali"}) expect_order({"reklamkold", t});
  expect_order({"bankA_acik", "bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali", "stopp"});
  expect_order({"baslar_cal", "o_fon1", "cal", "cal_karma", "yeni_sesler_cal", "picC_al", "object16", "a_3"});
  expect_order({"sesbank_a_acik", "sesbank_b_kapali", "sesbank_c_kapali", "sesbank_d_kapali", "sesbank_e_kapali",
                "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"});
  for (const char* t : {"ataklar_cal", "art_", "eksi"}) expect_order({t, "aa_1_bos"});
}

TEST_F(Room0, TheOtherSubsystemsControlsAreThereAndAnswerTouches) {
  for (const std::string& t : kOtherTouchControls) {
    Instance* i = game.w().first(t);
    // Must stop the test on a missing control, because the next lines dereference the pointer.
    ASSERT_NE(i, nullptr) << t;
    EXPECT_TRUE(touchable(*i)) << t;
    EXPECT_FALSE(i->sprite.empty()) << t;
  }
}

TEST_F(Room0, TouchTargetsAreLargeApartAndClearOfTheBannerAndTheTouchKeys) {
  Box banner{240, 0, 560, 50, true};
  // The note and bend touch keys as the key controller registers them, within the screen.
  std::vector<Box> keys;
  for (const Input::KeyRect& k : game.w().input().vkeys())
    keys.push_back({k.x, k.y, k.x + k.w, std::min(k.y + k.h, 1.0 * kScreenH), true});
  // With an empty list the overlap checks below would pass without testing anything, so the count
  // is required first.
  ASSERT_EQ(keys.size(), 18u);
  const Box screen{0, 0, kScreenW, kScreenH, true};

  // Fills up as the instances are visited. Each new target is compared with the earlier ones, so
  // every pair is tested once.
  std::vector<std::pair<std::string, Box>> targets;
  for (Instance* i : game.w().instances()) {
    // Skipped because these have no picture to measure; looking one up would be reported as a
    // failure.
    if (kNoPicture.count(i->name())) continue;
    std::vector<std::string> pics = {i->sprite};
    if (i->is("o_teker_renk")) pics.push_back("kenar");  // the wheel's look in themes without one
    // One instance's looks are held back until all of them are checked. Put straight into
    // `targets`, the wheel's second look would be found overlapping its first.
    std::vector<std::pair<std::string, Box>> looks;
    for (const std::string& pic : pics) {
      const Box b = box(*i, pic);
      SCOPED_TRACE(i->name() + " as " + pic);
      const bool inside = b.l >= 0 && b.t >= 0 && b.r <= kScreenW && b.b <= kScreenH;
      // The wheel's other look and the `yazilari_doremi` panel may stick out, but the next check
      // still wants part of them on the screen.
      EXPECT_TRUE(inside || pic == "kenar" || i->is("yazilari_doremi")) << "off the screen";
      EXPECT_TRUE(b.overlaps(screen));
      // Displays leave here: they must be on the screen but may overlap anything and be of any
      // size.
      if (!touchable(*i)) continue;
      if (pic != "kenar") {
        EXPECT_GE(b.r - b.l, 40);
        EXPECT_GE(b.b - b.t, 40);
      }
      EXPECT_FALSE(b.overlaps(banner)) << "in the banner's place";
      for (const Box& k : keys) EXPECT_FALSE(b.overlaps(k)) << "on a touch key at " << k.l << ", " << k.t;
      for (const auto& [name, other] : targets) EXPECT_FALSE(b.overlaps(other)) << "overlaps " << name;
      looks.emplace_back(i->name(), b);
    }
    targets.insert(targets.end(), looks.begin(), looks.end());
  }
  // Guards against a run in which most instances were skipped and the rules above therefore held
  // for too few.
  EXPECT_GT(targets.size(), 90u);

  // The settings panel lies over displays and its own items only.
  const Box panel = box(one("o_ekran_arka"), "o_ekran_arka");
  for (const auto& [name, b] : targets)
    if (!kPanelItems.count(name)) {
      EXPECT_FALSE(panel.overlaps(b)) << "the settings panel lies over " << name;
    }
  for (const std::string& item : kPanelItems) {
    const Box b = box(one(item), item);
    EXPECT_TRUE(b.l >= panel.l && b.r <= panel.r && b.t >= panel.t && b.b <= panel.b) << item;
  }
}

TEST_F(Room0, TheTutorialsHintsLandOnTheScreen) {
  auto inside = [](const Box& b) { return b.l >= 0 && b.t >= 0 && b.r <= kScreenW && b.b <= kScreenH; };
  auto hint_box = [&](const char* pic, double x, double y) {
    const SpriteInfo* s = game.w().sprites().find(pic);
    EXPECT_NE(s, nullptr) << pic;
    return s ? box_at(*s, x, y) : Box{};
  };
  const Instance& bbb = one("o_bbb");
  const Instance& bank_a = one("bankA_acik");
  const Instance& start = one("o_tan_t_m");
  // The sixth hint is placed from the fourth, so moving bank A's button moves both. From the
  // button the fourth lies at (-125, +60) and the sixth at (-395, -40).
  const double t4x = bank_a.x - 125, t4y = bank_a.y + 60;
  const Box boxes[] = {
      hint_box("tan1", start.x, start.y),
      hint_box("o_tan2", start.x - 15, start.y + 75),
      hint_box("o_tan3", bbb.x - 350, bbb.y - 125),
      hint_box("o_tan4", t4x, t4y),
      hint_box("o_tan5", 0, 110),
      hint_box("o_tan6", t4x - 270, t4y - 100),
  };
  for (const Box& b : boxes) EXPECT_TRUE(inside(b)) << b.l << ", " << b.t << " - " << b.r << ", " << b.b;
  // o_tan5, at (0, 110), points down at the third variation button just below it.
  const Instance& v3 = one("o_varvar3_acik");
  // An exact match: the hint's lower edge has to meet the button's position. Index 4 is `o_tan5`,
  // so a change to the order of `boxes` must be carried over here.
  EXPECT_EQ(v3.y, boxes[4].b);
  // The first 40 units of the button's width must lie at least partly under the hint.
  EXPECT_TRUE(v3.x < boxes[4].r && v3.x + 40 > boxes[4].l);
}

TEST_F(Room0, TheEdgeTouchesNoTempoButtonNorAnythingThatReturnsOnTouchingIt) {
  std::vector<Box> edges;
  for (Instance* i : game.w().instances())
    if (i->is("kenar_cizgisi")) edges.push_back(box(*i, i->sprite));
  // Also keeps the overlap loops below from passing on an empty list.
  ASSERT_EQ(edges.size(), 4u);
  for (const char* t : {"aa6", "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1", "yuzoyusss", "aa2", "yyuzotuz",
                        "aa3", "ab3", "ab4", "tempo_secici", "o_pirilti1", "o_pirilti3", "o_cam_parlaklik"}) {
    // Measured with the picture each shows at the start.
    const Box b = box(one(t), one(t).sprite);
    for (const Box& e : edges) EXPECT_FALSE(b.overlaps(e)) << t;
  }
  // The shine in the themes that show it.
  for (const char* pic : {"cam_parlaklik"}) {
    const Box b = box(one("o_cam_parlaklik"), pic);
    for (const Box& e : edges) EXPECT_FALSE(b.overlaps(e));
  }
}

TEST_F(Room0, ThePanelRestsOverTheKeysBetweenItsStoppers) {
  Instance& panel = one("yazilari_doremi");
  ASSERT_NE(panel.path, nullptr) << "the panel has no entry path";
  // Runs until the entry path is finished. The limit of 600 frames keeps a path that never ends
  // from hanging the test; the position checks below then judge wherever the panel is.
  for (int i = 0; i < 600 && panel.path; ++i) game.frames(1);
  const Box p = box(panel, panel.sprite);
  // The small tolerance allows for rounding in the position that the path leaves behind.
  EXPECT_NEAR(p.l, 0, 1e-6);
  EXPECT_NEAR(p.r, kScreenW, 1e-6);
  EXPECT_GT(p.t, 359);  // below the upper stopper
  EXPECT_LT(p.b, 474);  // above the lower one
}

}  // namespace
}  // namespace dk::test
