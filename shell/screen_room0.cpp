// The keyboard screen: every placed instance, in creation order.
//
// Creation order matters where objects read what others set up:
// - the theme controller and the background first (the background loads the colour theme), then
//   the tutorial's start hint, then the flag loader after it, so a saved "don't show again" stands;
// - the advertisement gate before every rhythm slot and rhythm-bank button;
// - rhythm bank A's open form, the closed forms of B to E, then the stop button (which puts the
//   bank light on A);
// - the voice tables baslar_cal, the switch (off), cal, cal_karma, yeni_sesler_cal, then picC_al:
//   instances run in creation order, so the melodic note of a key is the one stored last in
//   `yanki`, and a bend key acts on it, also in the frame the note starts;
// - sound bank A's open form (it places the bank light), the closed forms of B to E, then s1 to s10
//   in place order: the screen starts in bank A, and of the creation-handler buttons s1, s6 and s9
//   the last, s9, holds the light, so the screen starts on instrument 9.
//
// Layout: every touch target is at least 40 x 40 and no two overlap; nothing touchable lies in the
// banner's top centre (x 240 to 560, y 0 to 50) or on the note and bend touch keys; the settings
// panel lies over displays only. Regions: top bar y 4..48; left column x 8..92 (variation buttons,
// effect pads, tutorial areas); bend keys x 120..170 with the accent indicators above and the bend
// indicator below; instrument block x 176..396; rhythm block x 400..660; displays and the settings
// panel x 668..796; tempo row y 260..300; letter keys and small controls y 302..342; the key row from
// y 353 with the do-re-mi panel over it.

#include <string>
#include <vector>

#include "shell/screens.h"

namespace dk {

namespace {

// The edge object, as lines along the screen's edges; it must touch no tempo button.
Placement edge(double x, double y, const char* picture) {
  return {"kenar_cizgisi", x, y, [picture](World&, Instance& i) { i.set_sprite(picture); }};
}

std::vector<Placement> room0_placements() {
  std::vector<Placement> p;
  auto at = [&](const char* type, double x, double y) { p.emplace_back(type, x, y); };
  // A row of controls, `pitch` apart.
  auto row = [&](std::initializer_list<const char*> types, double x, double y, double pitch) {
    for (const char* t : types) {
      p.emplace_back(t, x, y);
      x += pitch;
    }
  };

  // Theme controller, background, tutorial start and the flag loader.
  at("renkler_ayar", 0, 0);
  at("arkaplans", 0, 0);
  at("o_tan_t_m", 176, 50);
  at("goster_ayar", 0, 0);

  // Theme skins; the theme's name plate stands in the info area, under the settings panel.
  at("tema_isim", 756, 152);
  at("altin_tus", 0, 353);
  at("o_altin_sayilar", 400, 50);
  at("o_camlar", 176, 50);
  at("o_cam_parlaklik", 184, 50);
  at("o_lamba", 380, 66);
  at("o_teker_renk", 776, 246);  // origin centre; in themes without a wheel its empty picture
                                 // reaches right and down, over nothing touchable

  at("o_ses_kontrol", 0, 0);

  // Rhythm: the advertisement gate, the accent player and the tempo counters first.
  at("reklamkold", 0, 0);
  at("ataklar_cal", 0, 0);
  at("art_", 668, 302);
  at("eksi", 624, 302);
  at("o_yuz20", 580, 302);
  p.push_back(edge(0, 0, "kenar_yatay"));
  p.push_back(edge(0, 476, "kenar_yatay"));
  p.push_back(edge(0, 0, "kenar_dikey"));
  p.push_back(edge(796, 0, "kenar_dikey"));
  // The advertisement prompt, closed, over the screen centre.
  at("arka_reks", 200, 120);
  at("yes_rek_kapali", 240, 296);
  at("no_rek_kapal", 440, 296);

  // Rhythm block: slots, rhythm-bank buttons and their info buttons, stop, mode switches.
  row({"aa_1_bos", "aa_2_bos", "aa_3_bos", "aa_4_bos", "aa_5_bos"}, 400, 50, 44);
  row({"aa_6_bos", "aa_7_bos", "aa_8_bos", "aa_9_bos", "aa_10_bos"}, 400, 92, 44);
  row({"bankA_acik", "bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"}, 400, 134, 44);
  at("stopp", 620, 50);
  at("o_ritt", 620, 92);
  at("bankalar", 620, 134);
  row({"b_a", "b_b", "b_c", "b_d", "b_e", "son_bank"}, 400, 176, 44);
  row({"o_aaa", "o_bbb", "o_ccc"}, 400, 218, 44);
  row({"o_ak1", "o_ak2", "o_ak3"}, 536, 232, 16);
  // Variation buttons in the left column; the tutorial's hint at (0, 110) points at the third.
  at("o_varvar1", 8, 50);
  at("o_varvar1_acik", 8, 92);
  at("o_varvar2_acik", 8, 134);
  at("o_varvar3_acik", 8, 176);
  at("ritim_atak1", 120, 54);
  at("ritim_atak2", 148, 54);
  // Tempo buttons in step order, -3 first, and the selector's rest place at the end.
  row({"aa6", "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1", "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3",
       "ab4", "tempo_secici"},
      170, 260, 42);
  // Displays (under the settings panel).
  at("o_ekran_ritims", 668, 50);
  at("banka_ekrani", 668, 94);
  at("start_efeki", 676, 160);

  // Voice tables, the switch between them, then the bend.
  at("baslar_cal", 0, 0);
  at("o_fon1", 712, 302);
  at("cal", 0, 0);
  at("cal_karma", 0, 0);
  at("yeni_sesler_cal", 0, 0);
  at("picC_al", 0, 0);
  at("object16", 126, 250);
  at("a_3", 0, 0);

  // Instrument block: display, bank letter, plate with the bank buttons, ten instrument buttons.
  at("o_ekran_ses", 176, 50);
  at("o_ekran_isik", 176, 50);
  at("ses_bank", 336, 54);
  at("o_a_bank", 176, 102);
  row({"sesbank_a_acik", "sesbank_b_kapali", "sesbank_c_kapali", "sesbank_d_kapali", "sesbank_e_kapali"}, 178, 106,
      44);
  row({"s1", "s2", "s3", "s4", "s5"}, 178, 156, 44);
  row({"s6", "s7", "s8", "s9", "s10"}, 178, 200, 44);

  // Letter keys, low do to high la.
  row({"kalindo", "kalinre", "kalinmi", "kalinfa", "kalinsol", "kalinla", "kalinsi", "incedo", "incere", "incemi",
       "incefa", "incesol", "incela"},
      8, 302, 44);
  at("d3_gizli", 756, 302);

  // Effect pads.
  at("cosku", 52, 50);
  at("islik", 52, 92);
  at("zilgit", 52, 134);
  at("ziller", 52, 176);

  // The do-re-mi panel over the keys, with its stoppers at the keys' top edge and near the bottom;
  // its entry path brings it 400 to the right, to rest at x 0.
  at("yazilari_doremi", -400, 440);
  at("doremi_durdurucu_ust", 0, 353);
  at("doremi_durdurucu_alt", 0, 474);

  // Tutorial touch areas and pictures.
  at("tus_aca", 8, 218);
  at("tus_kapa", 52, 218);
  at("tus_kapa_isik", 52, 218);
  // The note picture stays hidden until the release of tus_aca shows it.
  p.emplace_back("o_notal", 8, 266, [](World&, Instance& i) { i.alpha = 0; });

  // Top bar: exit, power, help, help after an advertisement, back to the opening screen; links,
  // logo, redist.
  row({"cikis_ac", "powder", "o_yardim_iste", "o_ilitism", "oo_geriy"}, 4, 4, 46);
  row({"o_youtb", "faceye", "webe"}, 562, 4, 46);
  at("o_kelsu_logo", 700, 4);
  at("redist_kapali", 752, 4);

  // Settings panel, open on its main page, with the colour page closed, over the displays.
  at("o_ekran_arka", 668, 50);
  at("o_face", 672, 54);
  at("o_web", 714, 54);
  at("o_ayarlar", 756, 54);
  at("o_acik_ietsim", 672, 182);
  at("o_cikis_tusu", 756, 182);
  row({"o_kirmizi_kapali", "o_sari_kapali", "o_yesil_kapali"}, 672, 54, 42);
  row({"o_mavi_kapali", "o_mor_kapali", "o_pembe_kapali"}, 672, 96, 42);
  at("o_yavruagzi_kapali", 672, 138);
  at("o_geriy_kapali", 756, 182);

  // Decorations.
  at("o_cd", 624, 222);
  at("o_ef1", 96, 270);
  at("o_pirilti_1", 382, 244);
  at("o_pirilti3", 610, 244);
  at("o_pirilti1", 102, 200);
  at("o_gorusmek_uzere_acma", 200, 190);
  return p;
}

}  // namespace

void register_room0(World& w) { add_screen(w, {"room0", room0_placements(), nullptr}); }

}  // namespace dk
