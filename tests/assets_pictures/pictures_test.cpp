// The picture catalogue: names, the screen layout's sizes, the paths, and the drawn files.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assets/sprites.h"
#include "tests/support/game.h"

namespace dk {
namespace {

namespace fs = std::filesystem;

// Holds the sprite and path tables compiled into the program against three independent witnesses:
// the hand-written expectations of `layout()`, a running game world, and the files under the asset
// folder, which the build supplies as a macro. The catalogue tests need no files of their own; the
// path tests drive a probe object through real frames with `walk()` and judge the extremes it
// reached. The file tests read the lists with `read_list()` or line by line, and load pixels
// through `Png`. No test leaves state for another, since each builds its own game or opens its own
// files. A picture with several frames is one strip, the frames side by side, and the pixel tests
// index it that way.
const fs::path kAssetDir = DOKUN_ASSET_DIR;

// Every picture the behaviour of the objects names.
const char* const kNamedPictures[] = {
    // keys, bend indicator, letter keys
    "aaabb12", "ss", "bosluta", "basik_tus", "sprite6", "yuka_pic1", "yuka_pic2", "yuka_pic3", "asa_pic1", "asa_pic2",
    "asa_pic3", "lee", "le_kara", "tee", "tee_kara", "tersle", "test_kara",
    // instrument buttons and pictures
    "acik_dusta", "duss", "kavallo", "pianoss", "meyyo", "zurro", "neyyo", "elektoo", "sazzo", "konuno", "kemcello",
    "uddo", "akerdnloo", "macunsloo", "kanun_tirreme", "gitarlo", "yaylim", "organno", "klarnetto", "kenamlo",
    "ufleme_kavallo", "korollo", "tamburro", "abdallo", "drummlo", "k_arabeko", "k_turku", "k_tsm", "k_thm", "thm_2lo",
    "acikli", "orya", "halayto", "ory2", "thmm", "eski", "halkk", "uzunh", "koro2", "drumo",
    // sound banks and effect pads
    "Ba", "Bb", "Bc", "Bd", "Be", "a_bank_a", "a_bank_b", "a_bank_c", "a_bank_d", "tus_acas", "ozel",
    // rhythm controls
    "sprite5", "sprite21", "ekran_ritims", "ek_1", "ek2", "dorttt", "darvaht", "slowwa", "ctll", "anks", "hll", "tuu",
    "arabb", "rmn", "trrr", "kard", "sira", "seksen", "doksan", "yuz10", "yuz20", "yuz30", "yuz40", "yuz50", "varvar1",
    "varvaracik", "kenar", "bank_bsi", "bank_csi", "bank_dsi", "banke_si", "bankbninasi", "ax", "aaaasd", "bx",
    "kullanyok", "cccasd", "iskxc", "isaxc", "bolsuk",
    // settings panel and theme skins
    "kelsu_logo", "kelsu_logo_2", "red_shine", "zumrut", "hurda", "tahta_ko", "okyanus", "silverz", "log_altin",
    "tus_kara", "eski_tuslar", "tus_tahta", "tus_kir", "tus_meta", "tus_altin_kapali", "yesil_sayilar", "eski_sayilar",
    "tahta_sayilar", "kir_sayilar", "metal_sayilar", "atlin_sayilar", "yesil_teker", "pasli", "tahta_yuv",
    "kirmizi_teker", "metal_teker", "teker_renk", "cam_parlaklik", "cam_parlaklik2", "eski_cam", "lamba", "kirmizi_arka",
    "sari_arka", "yesil_arka", "mavi_arka", "mor_arka", "pembe_arka", "yavru_arka",
    // exit screen, tutorial, closing picture
    "piano_tr", "piano_ing", "indir_tr", "indir_ing", "hayir_tr", "hayir_ing", "org_tr", "org_ing", "hadi_tr",
    "hadi_ing", "ucretsiz_tr", "ucretsiz_ing", "oyna_tr", "oyna_ing", "tan1", "o_gosmek",
};

// The screen layout: names, frame size, the least number of frames, whether the origin is the
// centre, and otherwise where it is (the tutorial's hints stand off their places).
struct Planned {
  // All names in one entry share the same size, frame minimum and origin, so a picture that
  // differs in one of these needs an entry of its own.
  std::vector<std::string> names;
  int w, h;
  // A lower bound: the catalogue may hold more frames than this, but not fewer.
  int frames = 1;
  // When set, the expected origin is half the width and height, and `ox` and `oy` are ignored.
  bool centre = false;
  // Measured from the picture's top left corner. It may lie outside the picture: `o_tan4` has -20,
  // which is above its top edge.
  double ox = 0, oy = 0;
};

// Both ends are included and numbers are not padded with zeros: prefix "etiket_aa_", 1 to 10 and
// suffix "_bos" give "etiket_aa_1_bos" up to "etiket_aa_10_bos". If `from` is greater than `to`,
// the result is empty.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i) + suffix);
  return v;
}

// Fields left out of an entry keep the defaults of `Planned`, so `{{"ss"}, 50, 32}` means at least
// one frame with its origin at (0, 0). Entries that would be long lists of numbered names are
// built in code after the table.
std::vector<Planned> layout() {
  std::vector<Planned> p = {
      {{"aaabb12", "bosluta", "basik_tus"}, 64, 160},
      {{"ss"}, 50, 32},
      {{"lee", "le_kara", "tee", "tee_kara", "tersle", "test_kara", "sprite6", "yuka_pic1", "yuka_pic2", "yuka_pic3",
        "asa_pic1", "asa_pic2", "asa_pic3", "sesbank_a_kapali", "sesbank_b_kapali",
        "sesbank_c_kapali", "sesbank_d_kapali", "sesbank_e_kapali", "sesbank_a_acik", "sesbank_b_acik",
        "sesbank_c_acik", "ses_bank_d_acik", "ses_bank_e_acik", "ses_mes_isik", "Ba", "Bb", "Bc", "Bd", "Be",
        "ses_bank", "o_fon1", "pad_cosku", "pad_islik", "pad_zilgit", "pad_ziller", "a_1", "a_2", "a1", "a2", "a3",
        "d3_gizli"},
       40, 40},
      {{"o_fon2", "tus_acas", "ozel"}, 40, 40, 4},
      // The instrument buttons are as wide as their names need; the display and plate fit the grid.
      {{"duss", "acik_dusta", "ses_isik"}, 54, 40},
      {{"pianoss", "konuno", "uddo", "kavallo", "o_ekran_ses"}, 120, 40},
      {{"a_bank_a", "a_bank_b", "a_bank_c", "a_bank_d", "a_bank_e"}, 200, 40},
      {{"isaret_bukme"}, 50, 157},
      {{"isaret_var1", "isaret_var2", "isaret_var3"}, 40, 40},
      {{"odos", "o_res", "oo_mi", "oo_fa"}, 48, 48},
      {{"yazilari_doremi"}, 800, 20},
      {{"doremi_durdurucu_ust", "doremi_durdurucu_alt"}, 800, 6},
      // rhythm
      {{"slot_bos", "slot_calan", "sayi_isik", "sprite21", "sprite5", "tempo_secici", "art_", "eksi", "o_yuz20",
        "seksen", "doksan", "yuz10", "yuz20", "yuz30", "yuz40", "yuz50", "aa6", "aa5", "ddoksans", "aa4", "yuzonn",
        "aa7duz", "aa1", "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3", "ab4", "o_varvar1", "ritimisik", "bankalar",
        "bbanka", "bbankb", "bbankc", "bbankd", "bbanke", "b_a", "b_b", "b_c", "b_d", "b_e", "son_bank", "ax", "aaaasd",
        "bx", "bbb_kapali", "kullanyok", "cccasd"},
       40, 40},
      {{"o_ritt"}, 40, 40, 6},
      {{"varvar1", "varvaracik"}, 40, 40, 4},
      {{"start_efeki"}, 16, 16},
      {{"o_ekran_ritims", "ekran_ritims", "ek_1", "ek2", "dorttt", "darvaht", "slowwa", "ctll", "anks", "hll", "tuu",
        "arabb", "rmn", "trrr", "kard", "sira"},
       112, 40},
      {{"kenar_yatay"}, 800, 4},
      {{"kenar_dikey"}, 4, 480},
      {{"banka_ekrani", "bank_bsi", "bank_csi", "bank_dsi", "banke_si", "bankbninasi"}, 80, 160},
      {{"kenar"}, 128, 56},
      // Status lights are 16 px across.
      {{"o_ak1", "o_ak2", "o_ak3", "iskxc"}, 16, 16},
      {{"isaxc"}, 16, 16, 3},
      {{"ritim_atak1", "ritim_atak2", "Atakim2", "bolsuk"}, 24, 24},
      // The flash is created 38 right of and 22 below its indicator, and lies round it.
      {{"atak_isik"}, 32, 32, 1, false, 42, 26},
      {{"atakim"}, 8, 8},
      {{"arka_rek_acik", "acildilar"}, 270, 160},
      {{"yes_rek_acik", "no_rek_acik"}, 120, 40},
      {{"baglanti_yok"}, 560, 160},
      // shell
      {{"cikis_ac", "powder", "o_yardim_iste", "o_ilitism", "o_youtb", "faceye", "webe", "ops_geri", "oo_geriy",
        "redist_acik", "redist_kapali", "kelsu_logo", "kelsu_logo_2"},
       40, 40},
      {{"o_gerisa", "o_gerisa2"}, 44, 44},
      {{"reklam_banner"}, 320, 50},
      {{"reklam_tam_ekran", "arkaplan", "kirmizi_arka", "sari_arka", "yesil_arka", "mavi_arka", "mor_arka",
        "pembe_arka", "yavru_arka", "o_arka_kuslar"},
       800, 480},
      {{"reklam_kapat"}, 60, 60},
      {{"o_gosmek"}, 400, 100},
      {{"o_ekran_arka"}, 80, 160},
      {{"o_face", "o_web", "o_ayarlar", "o_cikis_tusu", "o_kirmizi", "o_sari", "o_yesil", "o_mavi", "o_mor", "o_pembe",
        "o_yavruagzi", "o_geriy", "o_tker_eli", "tus_aca", "tus_aca_acik", "tus_kapa", "tus_kapa_isik", "diyez_isik"},
       40, 40},
      {{"o_acik_ietsim"}, 16, 16, 4},
      {{"barmakla"}, 40, 40, 2},
      {{"red_shine", "zumrut", "hurda", "tahta_ko", "okyanus", "silverz", "log_altin"}, 80, 36},
      {{"renk_secili"}, 40, 40},
      {{"tus_kara", "eski_tuslar", "tus_tahta", "tus_kir", "tus_meta", "tus_altin_kapali"}, 800, 127},
      {{"yesil_sayilar", "eski_sayilar", "tahta_sayilar", "kir_sayilar", "metal_sayilar", "atlin_sayilar"}, 200, 80},
      {{"yesil_teker", "pasli", "tahta_yuv", "kirmizi_teker", "metal_teker", "teker_renk"}, 40, 40, 1, true},
      {{"cam_parlaklik", "cam_parlaklik2"}, 40, 40},
      {{"eski_cam", "o_ekran2", "o_ekran_isik"}, 120, 40},
      {{"lamba"}, 16, 16},
      {{"tan1"}, 110, 44, 1, false, 55, 13},
      {{"o_tan2"}, 80, 52, 1, false, 0, 4},
      {{"o_tan3"}, 74, 40, 1, false, 0, 40},
      {{"o_tan4"}, 120, 40, 1, false, 0, -20},
      {{"o_tan5"}, 118, 40, 1, false, 0, 18},
      {{"o_tan6"}, 118, 40, 1, false, 51, 0},
      {{"o_tekrarla"}, 72, 40, 1, false, 0, 20},
      {{"o_daha_gosterme"}, 72, 40},
      {{"o_teker_bilgi", "o_teker_bilgi2"}, 240, 48},
      {{"o_notal"}, 100, 24},
      {{"o_ef1", "o_ef3", "buu"}, 24, 24},
      {{"o_efekt1"}, 40, 24},
      {{"o_cd"}, 32, 32, 4},
      {{"o_pirilti_1", "o_pirilti_2", "o_pirilti1", "o_pirilti3", "o_pirilti4"}, 12, 12},
      {{"object23", "tek_2", "object30"}, 48, 48, 1, true},
      {{"yazilar2"}, 300, 40},
      {{"reklamis"}, 120, 48},
      {{"kotrols"}, 480, 200},
      {{"o_welco"}, 300, 60, 4},
      {{"o_devam_tr"}, 300, 40},
      // The introduction overlay: its 600 x 360 panel where it stands, the screen dimmed around it.
      {{"o_tanits"}, 800, 480, 1, false, 100, 50},
      {{"piano_tr", "piano_ing"}, 420, 70, 1, true},
      {{"o_kus"}, 120, 90, 1, true},
      {{"indir_tr", "indir_ing"}, 180, 56, 1, true},
      {{"hayir_tr", "hayir_ing"}, 140, 44, 1, true},
      {{"org_tr", "org_ing"}, 300, 60, 1, true},
      {{"hadi_tr", "hadi_ing"}, 260, 40, 1, true},
      {{"ucretsiz_tr", "ucretsiz_ing"}, 220, 36, 1, true},
      {{"oyna_tr", "oyna_ing"}, 260, 48, 1, true},
      {{"o_yuv"}, 56, 56, 1, true},
      {{"yardim_resmi"}, 560, 300},
  };
  // Every instrument picture is 120 x 40, the size of the display.
  Planned instruments{{"meyyo", "zurro", "neyyo", "elektoo", "sazzo", "kemcello", "akerdnloo", "macunsloo",
                       "kanun_tirreme", "gitarlo", "yaylim", "organno", "klarnetto", "kenamlo", "ufleme_kavallo",
                       "korollo", "tamburro", "abdallo", "drummlo", "k_arabeko", "k_turku", "k_tsm", "k_thm", "thm_2lo",
                       "acikli", "orya", "halayto", "ory2", "thmm", "eski", "halkk", "uzunh", "koro2", "drumo"},
                      120, 40};
  p.push_back(instruments);
  p.push_back({numbered("ipucu_", 1, 8), 240, 48});
  // The labels of the controls that share a picture.
  Planned labels{{}, 40, 40};
  // Kept apart from `labels` because these are as wide as the 54 px instrument buttons, not 40 px.
  Planned instrument_labels{{}, 54, 40};
  // The names follow two patterns: 1 to 14 have no underscore before the number, 15 to 50 have
  // one. The two loops give "etiket_s14" followed by "etiket_s_15", 50 names in all.
  for (const auto& n : numbered("etiket_s", 1, 14)) instrument_labels.names.push_back(n);
  for (const auto& n : numbered("etiket_s_", 15, 50)) instrument_labels.names.push_back(n);
  p.push_back(instrument_labels);
  for (const auto& n : numbered("etiket_aa_", 1, 10, "_bos")) labels.names.push_back(n);
  for (const char* t : {"kalindo", "kalinre", "kalinmi", "kalinfa", "kalinsol", "kalinla", "kalinsi", "incedo", "incere",
                        "incemi", "incefa", "incesol", "incela", "cosku", "islik", "zilgit", "ziller"}) {
    labels.names.push_back(std::string("etiket_") + t);
  }
  // `push_back` stores a copy, so this has to come after both loops; names added to `labels` later
  // would not be checked.
  p.push_back(labels);
  return p;
}

// `insert().second` is false when the value is already in the set, so each repeat is reported by
// name or number. Paths must be unique in both, because they are looked up by name in the world
// and by number through `path_name()`.
TEST(PictureCatalogue, SpriteAndPathNamesAreUnique) {
  std::set<std::string> sprites;
  for (const SpriteDef& d : sprite_catalogue()) EXPECT_TRUE(sprites.insert(d.name).second) << d.name;
  std::set<std::string> names;
  std::set<int> numbers;
  for (const PathDef& p : path_catalogue()) {
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
    EXPECT_TRUE(numbers.insert(p.number).second) << p.number;
  }
}

TEST(PictureCatalogue, EveryNamedPictureExists) {
  for (const char* name : kNamedPictures) EXPECT_NE(find_sprite(name), nullptr) << name;
}

// Walks from the layout to the catalogue, so a catalogue picture that the layout does not list is
// not measured here.
TEST(PictureCatalogue, SizesFramesAndOriginsFitTheScreenLayout) {
  for (const Planned& p : layout()) {
    for (const std::string& name : p.names) {
      const SpriteDef* d = find_sprite(name);
      // An assertion rather than an expectation, because the next lines read through `d`. The
      // first missing name therefore ends the whole test.
      ASSERT_NE(d, nullptr) << name;
      EXPECT_EQ(d->w, p.w) << name;
      EXPECT_EQ(d->h, p.h) << name;
      // Not an equality, because the layout states only the least number of frames an object
      // needs.
      EXPECT_GE(d->frames, p.frames) << name;
      // Comparing doubles exactly works because half of an integer has an exact binary form. For
      // `piano_tr`, 420 x 70 and centred, the origin must be exactly (210, 35).
      EXPECT_EQ(d->ox, p.centre ? p.w / 2.0 : p.ox) << name;
      EXPECT_EQ(d->oy, p.centre ? p.h / 2.0 : p.oy) << name;
    }
  }
}

TEST(PictureCatalogue, TheWorldKnowsEverySpriteAndPath) {
  test::Game game;
  World& w = game.w();
  // Equal counts together with the lookups below show that the world holds the catalogue's sprites
  // and no others; the lookups alone would not notice an extra one.
  EXPECT_EQ(w.sprites().size(), sprite_catalogue().size());
  for (const SpriteDef& d : sprite_catalogue()) {
    const SpriteInfo* s = w.sprites().find(d.name);
    ASSERT_NE(s, nullptr) << d.name;
    EXPECT_EQ(s->w, d.w);
    EXPECT_EQ(s->h, d.h);
    // Here the frame count must match exactly, unlike the minimum used for the layout.
    EXPECT_EQ(s->frames, d.frames);
  }
  for (const PathDef& p : path_catalogue()) EXPECT_NE(w.paths().find(p.name), nullptr) << p.name;
}

TEST(PictureCatalogue, EveryObjectTypesOwnSpriteIsInTheCatalogue) {
  test::Game game;
  for (const ObjectType* t : game.w().types()) {
    // A type may have no sprite of its own; an empty name is not looked up.
    if (t->sprite.empty()) continue;
    EXPECT_NE(find_sprite(t->sprite), nullptr) << t->name << " shows " << t->sprite;
  }
}

TEST(Paths, TheNumberedPathsExistAndStartAtTheirObject) {
  for (int n : {kPathLamp, kPathHand, kPathYazilar2, kPathDoremi}) {
    ASSERT_FALSE(path_name(n).empty()) << n;
  }
  // A number without a path gives an empty name, which is what makes the emptiness check above
  // meaningful.
  EXPECT_TRUE(path_name(99).empty());
  for (const PathDef& p : path_catalogue()) {
    // Checked first so that `front()` below has an element to return. The points are offsets from
    // where the object stands: a path that did not begin at (0, 0) would not start at its object.
    ASSERT_GE(p.points.size(), 2u) << p.name;
    EXPECT_EQ(p.points.front().x, 0) << p.name;
    EXPECT_EQ(p.points.front().y, 0) << p.name;
  }
}

// Follows a path on the platform the way the objects do, and reports where the probe went.
struct Walk {
  // The extremes start inverted, so the first recorded position replaces all four. With no frames
  // run they keep these values.
  double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9, end_x = 0, end_y = 0;
};
// Each call has a fresh game, so one walk cannot influence the next. `x` and `y` are where the
// probe stands when the path begins, and the results are screen positions, not offsets along the
// path.
Walk walk(int number, double x, double y, double speed, PathEnd end, int frames) {
  test::Game game;
  World& w = game.w();
  w.define("probe");
  Instance& probe = w.create("probe", x, y);
  w.path_start(probe, path_name(number), speed, end, true);
  Walk r;
  for (int f = 0; f < frames; ++f) {
    // The position is read after the frame has moved the probe, so the starting point itself is
    // not recorded unless the path comes back to it.
    game.frames(1);
    r.min_x = std::min(r.min_x, probe.x);
    r.max_x = std::max(r.max_x, probe.x);
    r.min_y = std::min(r.min_y, probe.y);
    r.max_y = std::max(r.max_y, probe.y);
  }
  r.end_x = probe.x;
  r.end_y = probe.y;
  return r;
}

TEST(Paths, TheDoremiPanelEntersFromTheLeftAndRestsAtZero) {
  // Taking speed as pixels per frame, 400 px at 5 needs 80 frames. The other 40 give the panel
  // time to drift if it did not really stop.
  const Walk r = walk(kPathDoremi, -400, 440, 5, PathEnd::Stop, 120);
  EXPECT_NEAR(r.end_x, 0, 1e-6);
  EXPECT_NEAR(r.end_y, 440, 1e-6);
  EXPECT_GE(r.min_x, -400 - 1e-6);
  // With the lower bound above, this shows the panel neither backs away from its start nor
  // overshoots its resting place on the way.
  EXPECT_LE(r.max_x, 1e-6);
}

TEST(Paths, TheLampAndTheHandSwingBackAndForthWithinTheirStretch) {
  struct Case {
    int path;
    double speed;
    double width;
  };
  for (const Case c : {Case{kPathLamp, 0.5, 30}, Case{kPathHand, 1, 60}}) {
    // Long enough to reach both ends more than once.
    const Walk r = walk(c.path, 100, 100, c.speed, PathEnd::Reverse, static_cast<int>(4 * c.width / c.speed));
    // The probe is seen only once per frame and can turn between two readings, so the ends are
    // matched within 1.5 px instead of exactly.
    EXPECT_NEAR(r.min_x, 100, 1.5) << c.path;
    EXPECT_NEAR(r.max_x, 100 + c.width, 1.5) << c.path;
    // Limits the total vertical range, which leaves room for a shallow arc but not for a path that
    // wanders off.
    EXPECT_LT(r.max_y - r.min_y, 15) << c.path;
  }
}

TEST(Paths, TheTitleTextComesUpFromBelowAndStops) {
  // Screen y grows downwards, so rising from 440 to 320 is 120 px. At 5 px per frame that takes 24
  // of the 100 frames, and the rest show that the text stays put.
  const Walk r = walk(kPathYazilar2, 250, 440, 5, PathEnd::Stop, 100);
  EXPECT_NEAR(r.end_x, 250, 1e-6);
  EXPECT_NEAR(r.end_y, 320, 1e-6);
}

// ---- the drawn files ----

struct Line {
  int w = 0, h = 0, frames = 0;
  double ox = 0, oy = 0;
};

// Fields are separated by white space, so a picture name cannot contain a space. A missing file
// gives an empty map rather than an error, and the caller has to check for that.
std::map<std::string, Line> read_list() {
  std::map<std::string, Line> lines;
  std::ifstream in(kAssetDir / "sprites.txt");
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream s(text);
    std::string name;
    Line l;
    s >> name >> l.w >> l.h >> l.frames >> l.ox >> l.oy;
    // The stream is in a failed state if any number was missing or malformed, so blank and
    // incomplete lines are skipped. A name listed twice keeps its last line.
    if (s && !name.empty()) lines[name] = l;
  }
  return lines;
}

TEST(DrawnPictures, TheSizeListMatchesTheCatalogue) {
  const auto lines = read_list();
  // Separates a missing or unreadable list from one that merely disagrees, which would otherwise
  // fail once for every sprite.
  ASSERT_FALSE(lines.empty()) << "no sprites.txt in " << kAssetDir;
  // Catches list entries the catalogue no longer has; the loop below looks only in the other
  // direction.
  EXPECT_EQ(lines.size(), sprite_catalogue().size());
  for (const SpriteDef& d : sprite_catalogue()) {
    auto it = lines.find(d.name);
    ASSERT_NE(it, lines.end()) << d.name;
    EXPECT_EQ(it->second.w, d.w) << d.name;
    EXPECT_EQ(it->second.h, d.h) << d.name;
    EXPECT_EQ(it->second.frames, d.frames) << d.name;
    EXPECT_EQ(it->second.ox, d.ox) << d.name;
    EXPECT_EQ(it->second.oy, d.oy) << d.name;
  }
}

// Owns one cairo surface for its lifetime. Cairo reports a failed load through the surface's
// status, not with a null pointer, so the destructor needs no test, but `ok()` must be checked
// before pixels are read.
struct Png {
  cairo_surface_t* s = nullptr;
  explicit Png(const fs::path& file) : s(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Png() { cairo_surface_destroy(s); }
  // A copy would hold the same pointer, and both destructors would release it.
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(s); }
  int height() const { return cairo_image_surface_get_height(s); }
  // The pixel at (x, y) as premultiplied ARGB (an opaque file loads without alpha: full alpha).
  std::uint32_t at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows may be padded, so the distance between them comes from cairo and is not assumed to be
    // four times the width.
    const int stride = cairo_image_surface_get_stride(s);
    std::uint32_t px = 0;
    // Copies the four bytes instead of casting the pointer, which avoids alignment and aliasing
    // trouble. Cairo stores a pixel as a 32-bit value in native byte order, so `>> 24` gives alpha
    // on any machine. The coordinates are not range-checked; callers stay within the picture.
    std::memcpy(&px, data + y * stride + 4 * x, sizeof px);
    // In this format the top byte is unused and its content is not defined, so it is set to full
    // alpha for callers that test visibility.
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24) px |= 0xff000000u;
    return px;
  }
};

TEST(DrawnPictures, EveryFrameIsDrawnAndOnlyTheEmptyPictureIsInvisible) {
  for (const SpriteDef& d : sprite_catalogue()) {
    Png png(kAssetDir / "sprites" / (d.name + ".png"));
    ASSERT_TRUE(png.ok()) << d.name;
    // The strip must be exactly as wide as its frames together. This is asserted because the pixel
    // loops below rely on it to stay inside the image.
    ASSERT_EQ(png.width(), d.w * d.frames) << d.name;
    ASSERT_EQ(png.height(), d.h) << d.name;
    for (int f = 0; f < d.frames; ++f) {
      bool visible = false;
      for (int y = 0; y < d.h && !visible; ++y) {
        // Frame `f` begins at column `f * d.w`: in a strip of 32 px frames, frame 2 covers columns
        // 64 to 95. Both loops end at the first pixel with any alpha.
        for (int x = 0; x < d.w && !visible; ++x) visible = (png.at(f * d.w + x, y) >> 24) != 0;
      }
      if (d.name == "kenar") EXPECT_FALSE(visible) << "kenar must be fully transparent";
      else EXPECT_TRUE(visible) << d.name << " frame " << f << " has no visible pixel";
    }
  }
}

TEST(DrawnPictures, NoTwoFramesOfAPictureAreTheSame) {
  for (const SpriteDef& d : sprite_catalogue()) {
    // A picture with a single frame has no pair to compare.
    if (d.frames < 2) continue;
    Png png(kAssetDir / "sprites" / (d.name + ".png"));
    ASSERT_TRUE(png.ok()) << d.name;
    for (int a = 0; a < d.frames; ++a) {
      // Starting at `a + 1` takes each pair once and never compares a frame with itself; four
      // frames make six pairs.
      for (int b = a + 1; b < d.frames; ++b) {
        bool differ = false;
        for (int y = 0; y < d.h && !differ; ++y) {
          // The values are premultiplied, so fully transparent pixels compare equal whatever
          // colour was meant for them. One differing pixel is enough.
          for (int x = 0; x < d.w && !differ; ++x) differ = png.at(a * d.w + x, y) != png.at(b * d.w + x, y);
        }
        EXPECT_TRUE(differ) << d.name << ": frames " << a << " and " << b << " are alike";
      }
    }
  }
}

// texts.txt: where each line of text of each picture was drawn. Every line lies inside its
// picture, on drawn pixels, at a readable size; every picture that carries words has its lines.
TEST(DrawnPictures, TheTextListGivesEveryLineWhereItIsDrawn) {
  std::ifstream in(kAssetDir / "texts.txt");
  ASSERT_TRUE(in) << "no texts.txt in " << kAssetDir;
  // Collects the pictures that have at least one line, for the check in the opposite direction
  // after the loop.
  std::set<std::string> with_text;
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    std::istringstream s(line);
    std::string name, colour, text;
    int frame = 0;
    double l = 0, t = 0, r = 0, b = 0, baseline = 0, size = 0;
    // A line that does not parse ends the test, since the values checked below would be
    // meaningless. The nine fields come in this fixed order, with the text last.
    ASSERT_TRUE(s >> name >> frame >> l >> t >> r >> b >> baseline >> size >> colour) << line;
    // Takes the rest of the line after skipping white space, so the text itself may contain
    // spaces. If nothing follows the colour, `text` stays empty and is reported below.
    std::getline(s >> std::ws, text);
    // Adds the picture and its text to each failure message until the end of this pass of the
    // loop, which is why the checks below carry no message of their own.
    SCOPED_TRACE(name + ": " + text);
    const SpriteDef* d = find_sprite(name);
    ASSERT_NE(d, nullptr);
    with_text.insert(name);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(colour.size(), 6u);
    EXPECT_TRUE(frame >= 0 && frame < d->frames);
    // The box may reach 1 px beyond the picture on each side, but it must have a positive width
    // and height.
    EXPECT_TRUE(l >= -1 && t >= -1 && r <= d->w + 1 && b <= d->h + 1 && l < r && t < b);
    // The baseline lies within the box, or on its lower edge when no letter descends below it; the
    // 0.01 absorbs rounding in the written numbers.
    EXPECT_TRUE(baseline > t && baseline <= b + 0.01);
    // The logotype is the one text drawn smaller than 12 px.
    if (name != "kelsu_logo" && name != "kelsu_logo_2") {
      EXPECT_GE(size, 12);
    }
    // Ink where the box says.
    Png png(kAssetDir / "sprites" / (name + ".png"));
    ASSERT_TRUE(png.ok());
    int ink = 0;
    // The box is rounded outwards and then clipped to the picture, so a partly covered pixel at
    // its edge is included: left 3.4 and right 20.2 scan columns 3 to 20.
    for (int y = std::max(0, static_cast<int>(t)); y < std::min(d->h, static_cast<int>(std::ceil(b))); ++y)
      for (int x = std::max(0, static_cast<int>(l)); x < std::min(d->w, static_cast<int>(std::ceil(r))); ++x)
        ink += (png.at(frame * d->w + x, y) >> 24) > 128;
    // At least five pixels in the box must be more than half opaque, so a few stray ones do not
    // pass for text.
    EXPECT_GT(ink, 4);
  }
  // A floor that makes a truncated or nearly empty list fail, even where each of its remaining
  // lines is correct.
  EXPECT_GT(lines, 300);
  for (const SpriteDef& d : sprite_catalogue()) {
    // `text` and `sub` both put words on a picture, so either one requires an entry in the list.
    if (!d.look.text.empty() || !d.look.sub.empty()) {
      EXPECT_TRUE(with_text.count(d.name)) << d.name << " lists no text";
    }
  }
}

TEST(DrawnPictures, TheFolderHoldsTheCatalogueAndNothingElse) {
  std::set<std::string> expected;
  for (const SpriteDef& d : sprite_catalogue()) expected.insert(d.name + ".png");
  std::set<std::string> found;
  for (const auto& e : fs::directory_iterator(kAssetDir / "sprites")) {
    // Only files directly in the folder with exactly this extension are compared; other kinds of
    // file are ignored.
    if (e.path().extension() == ".png") found.insert(e.path().filename().string());
  }
  // Comparing whole sets catches both directions at once: a catalogue picture without a file, and
  // a file left behind after its picture was renamed or removed.
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace dk
