/*
 * Gives tests the size, frame count and origin of a picture by its name, so that touch boxes can
 * be worked out without the picture itself. Rows that pair one size with many names are unrolled,
 * on first use, into one map from name to `SpriteInfo`. Both public functions read that map: one
 * answers for a single name and has a fallback for labels, the other copies into a world the
 * entries its sprite table lacks. The map does not change once built, so the pointers handed out
 * stay valid while the program runs.
 */
#include "tests/keyboard/plan.h"

#include <map>
#include <vector>

namespace dk::test {

namespace {

struct Group {
  int w, h, frames;
  // True puts the origin in the middle of the picture, false at its top left corner.
  bool centre;
  std::vector<std::string> names;
};

std::map<std::string, SpriteInfo> build() {
  const std::vector<Group> groups = {
      {64, 160, 1, false, {"aaabb12", "bosluta", "basik_tus"}},
      {50, 32, 1, false, {"ss"}},
      {40, 40, 1, false, {"lee", "le_kara", "tee", "tee_kara", "tersle", "test_kara", "sprite6", "yuka_pic1",
                          "yuka_pic2", "yuka_pic3", "asa_pic1", "asa_pic2", "asa_pic3", "duss", "acik_dusta",
                          "ses_isik", "ses_mes_isik", "Ba", "Bb", "Bc", "Bd", "Be", "sesbank_a_kapali",
                          "sesbank_a_acik", "sesbank_b_kapali", "sesbank_b_acik", "sesbank_c_kapali",
                          "sesbank_c_acik", "sesbank_d_kapali", "ses_bank_d_acik", "sesbank_e_kapali",
                          "ses_bank_e_acik", "o_fon1", "pad_cosku", "pad_islik", "pad_zilgit", "pad_ziller", "a_1",
                          "a_2", "a1", "a2", "a3", "d3_gizli"}},
      {40, 40, 4, false, {"o_fon2", "tus_acas", "ozel"}},
      {150, 48, 1, false, {"pianoss", "kavallo", "meyyo", "zurro", "neyyo", "elektoo", "sazzo", "konuno",
                           "kemcello", "uddo", "akerdnloo", "macunsloo", "kanun_tirreme", "gitarlo", "yaylim",
                           "organno", "klarnetto", "kenamlo", "ufleme_kavallo", "korollo", "tamburro",
                           "abdallo", "drummlo", "k_arabeko", "k_turku", "k_tsm", "k_thm", "thm_2lo", "acikli",
                           "orya", "halayto", "ory2", "thmm", "eski", "halkk", "uzunh", "koro2", "drumo"}},
      {220, 48, 1, false, {"a_bank_a", "a_bank_b", "a_bank_c", "a_bank_d", "a_bank_e"}},
      {48, 48, 1, false, {"odos", "o_res", "oo_mi", "oo_fa"}},
      {800, 20, 1, false, {"yazilari_doremi"}},
      {800, 6, 1, false, {"doremi_durdurucu_ust", "doremi_durdurucu_alt"}},
      // Pictures of the other subsystems' controls placed on the keyboard's screens.
      {40, 40, 1, false, {"slot_bos", "slot_calan", "sayi_isik", "sprite21", "sprite5", "aa6", "aa5", "ddoksans",
                          "aa4", "yuzonn", "aa7duz", "aa1", "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3", "ab4",
                          "tempo_secici", "art_", "eksi", "yuz20", "varvar1", "varvaracik", "bankA_kapali",
                          "bankA_acik", "bankB_kapali", "bankB_acik", "bankC_kapali", "bankC_acik", "bankD_kapali",
                          "bankD_acik", "bankE_kapali", "bankE_acik", "ritimisik", "bbanka", "b_a", "b_b", "b_c",
                          "b_d", "b_e", "son_bank", "ax", "bbb_kapali", "cccasd", "o_face", "o_web", "o_ayarlar",
                          "o_cikis_tusu", "o_kirmizi", "o_sari", "o_yesil", "o_mavi", "o_mor", "o_pembe",
                          "o_yavruagzi", "o_geriy", "tus_aca", "tus_kapa", "tus_kapa_isik", "barmakla",
                          "o_tker_eli"}},
      {40, 40, 6, false, {"o_ritt", "o_varvar1", "o_acik_ietsim"}},
      {16, 16, 1, false, {"start_efeki", "lamba"}},
      {128, 40, 1, false, {"ekran_ritims"}},
      {128, 56, 1, false, {"kenar", "banka_ekrani"}},
      {800, 4, 1, false, {"kenar_yatay"}},
      {4, 480, 1, false, {"kenar_dikey"}},
      {12, 12, 3, false, {"iskxc", "isaxc"}},
      {24, 24, 1, false, {"ritim_atak1", "ritim_atak2", "o_ef1"}},
      {400, 240, 1, false, {"arka_rek_acik"}},
      {120, 48, 1, false, {"yes_rek_acik", "no_rek_acik", "reklamis"}},
      {44, 44, 1, false, {"cikis_ac", "powder", "o_yardim_iste", "o_ilitism", "o_youtb", "faceye", "webe",
                          "ops_geri", "redist_acik", "redist_kapali"}},
      {48, 44, 1, false, {"kelsu_logo", "kelsu_logo_2"}},
      {128, 176, 1, false, {"o_ekran_arka"}},
      {800, 480, 1, false, {"arkaplan"}},
      {40, 44, 1, false, {"red_shine"}},
      {40, 40, 1, true, {"teker_renk"}},
      {40, 48, 1, false, {"cam_parlaklik"}},
      {150, 48, 1, false, {"eski_cam", "o_ekran_isik"}},
      {200, 56, 1, false, {"tan1"}},
      {100, 24, 1, false, {"o_notal"}},
      {32, 32, 4, false, {"o_cd"}},
      {12, 12, 1, false, {"o_pirilti_1", "o_pirilti3", "o_pirilti1"}},
      {48, 48, 1, true, {"object23", "tek_2", "object30"}},
      {560, 300, 1, false, {"yardim_resmi"}},
      {240, 48, 1, false, {"o_teker_bilgi", "o_teker_bilgi2"}},
  };
  std::map<std::string, SpriteInfo> out;
  for (const Group& g : groups)
    for (const std::string& n : g.names) {
      SpriteInfo s;
      s.w = g.w;
      s.h = g.h;
      s.frames = g.frames;
      // The origin is the point of the picture that lies on the instance's position. The 40 x 40
      // teker_renk gets (20, 20) and so reaches 20 pixels to each side, while an uncentred picture
      // reaches right and down from its position. Dividing by 2.0 keeps the half of an odd size.
      s.ox = g.centre ? g.w / 2.0 : 0;
      s.oy = g.centre ? g.h / 2.0 : 0;
      // A name listed in two rows silently takes the values of the later one.
      out[n] = s;
    }
  return out;
}

const std::map<std::string, SpriteInfo>& table() {
  // Built at the first call rather than at program start, so other static objects may ask for a
  // picture without depending on the order in which files are initialised.
  static const std::map<std::string, SpriteInfo> t = build();
  return t;
}

}  // namespace

const SpriteInfo* plan_sprite(const std::string& name) {
  // The table is asked first, so a label that needs another size can be given its own row.
  auto it = table().find(name);
  if (it != table().end()) return &it->second;
  // Every label is 40 x 40.
  static const SpriteInfo kLabel{40, 40, 1, 0, 0};
  // Searching backwards from position 0 can match at the very start alone, which makes this a test
  // for the prefix: "etiket_x" matches, "x_etiket_" does not.
  if (name.rfind("etiket_", 0) == 0) return &kLabel;
  return nullptr;
}

void add_missing_plan_sprites(World& w) {
  // Pictures the world already has keep their own size. Labels are not rows of the table, so they
  // are not added here, although `plan_sprite` answers for them.
  for (const auto& [name, info] : table())
    if (!w.sprites().has(name)) w.sprites().add(name, info);
}

}  // namespace dk::test
