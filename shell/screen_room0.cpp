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
// Layout, on a grid of 40-pixel cells: every touch target is at least 40 x 40 and no two overlap;
// nothing touchable or readable lies in the banner's top centre (x 240 to 560, y 0 to 50) or on
// the note and bend touch keys; the settings panel lies over the bank display and nothing else.
//   top bar      y 4..44    way out, help and back on the left;
//                           links, logo, redist and the wheel on the right
//   left column  x 0..120   effect pads, the closing area and its ring; a free row (y 92..132)
//                           where the tutorial's hints for the variation buttons and the closing
//                           area stand; the variation buttons; the sharp; the bend indicator
//   bend keys    x 120..170 y 85..242, with their marks, and the accent lights above them
//   instruments  x 172..442 the display, bank letter and theme name plate, the sound banks on their plate, the ten
//                           instrument buttons in two rows; free cells at the right of the first
//                           two rows and a free row below (x 170..450), where hints stand and the
//                           colour buttons line up once the panel's back leaves them alone
//   rhythm       x 446..686 slots, stop, banks and their light, bank info buttons; below them,
//                           from x 450, the rhythm display with the mode lights and the rhythm lamp
//   right        x 690..800 the settings panel over the bank display; the start hint below it
//   tempo row    y 257..297 x 120..680, then the three bank mode switches to x 800
//   letter row   y 300..340 x 0..720 letter keys, tempo display, minus, plus, second voice, the
//                           note names' button; x 720..800 free, for the hint pointing at VAR
//   keys         y 353..    with the do-re-mi panel over them
// The tutorial's hints stand at the places their creators give them; where such a place would
// cover a control, tutorial.cpp moves the hint, and says why.

#include <string>
#include <vector>

#include "platform/world.h"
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
  at("o_tan_t_m", 735, 225);  // its picture stands at x 680..790, y 212..252
  at("goster_ayar", 0, 0);

  // Theme skins; the name plate (80 x 36) in the free cells right of the bank letter; the wheel at
  // the top bar's right end (origin centre; in themes without a wheel its empty picture reaches
  // right and down, over nothing touchable).
  at("tema_isim", 362, 54);
  at("altin_tus", 0, 353);
  at("o_altin_sayilar", 446, 52);
  at("o_camlar", 172, 52);
  at("o_cam_parlaklik", 180, 52);
  at("o_lamba", 344, 64);
  at("o_teker_renk", 780, 24);

  at("o_ses_kontrol", 0, 0);
  at("isaret_bukme", 120, 85);

  // Rhythm: the advertisement gate, the accent player and the tempo counters first.
  at("reklamkold", 0, 0);
  at("ataklar_cal", 0, 0);
  at("art_", 600, 300);
  at("eksi", 560, 300);
  at("o_yuz20", 520, 300);
  p.push_back(edge(0, 0, "kenar_yatay"));
  p.push_back(edge(0, 476, "kenar_yatay"));
  p.push_back(edge(0, 0, "kenar_dikey"));
  p.push_back(edge(796, 0, "kenar_dikey"));
  // The advertisement prompt, closed: its backdrop (270 x 160) over the instrument block, Yes and
  // No inside it, along its bottom.
  at("arka_reks", 172, 52);
  at("yes_rek_kapali", 180, 164);
  at("no_rek_kapal", 316, 164);

  // Rhythm block: slots, rhythm-bank buttons and their info buttons, stop, mode switches.
  row({"aa_1_bos", "aa_2_bos", "aa_3_bos", "aa_4_bos", "aa_5_bos"}, 446, 52, 40);
  row({"aa_6_bos", "aa_7_bos", "aa_8_bos", "aa_9_bos", "aa_10_bos"}, 446, 92, 40);
  row({"bankA_acik", "bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"}, 446, 132, 40);
  at("stopp", 646, 52);
  at("o_ritt", 646, 92);
  at("bankalar", 646, 132);
  row({"b_a", "b_b", "b_c", "b_d", "b_e", "son_bank"}, 446, 172, 40);
  row({"o_aaa", "o_bbb", "o_ccc"}, 680, 257, 40);
  row({"o_ak1", "o_ak2", "o_ak3"}, 564, 224, 18);
  // Variation buttons, numbered, under the free row where the tutorial's hint for the third
  // stands; the decoration beside them.
  row({"o_varvar1_acik", "o_varvar2_acik", "o_varvar3_acik"}, 0, 132, 40);
  row({"isaret_var1", "isaret_var2", "isaret_var3"}, 0, 132, 40);
  at("o_varvar1", 40, 212);
  at("ritim_atak1", 122, 57);
  at("ritim_atak2", 146, 57);
  // Tempo buttons in step order, -3 first, and the selector's rest place at the end.
  row({"aa6", "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1", "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3",
       "ab4", "tempo_secici"},
      120, 257, 40);
  // Displays: the rhythm display with the lamp swinging beside it; the bank display under the
  // settings panel.
  at("o_ekran_ritims", 450, 212);
  at("banka_ekrani", 700, 52);
  at("start_efeki", 620, 224);

  // Voice tables, the switch between them, then the bend.
  at("baslar_cal", 0, 0);
  at("o_fon1", 640, 300);
  at("cal", 0, 0);
  at("cal_karma", 0, 0);
  at("yeni_sesler_cal", 0, 0);
  at("picC_al", 0, 0);
  at("object16", 0, 212);
  at("a_3", 0, 0);

  // Instrument block: display, bank letter, plate with the bank buttons, ten instrument buttons.
  at("o_ekran_ses", 172, 52);
  at("o_ekran_isik", 172, 52);
  at("ses_bank", 296, 52);
  at("o_a_bank", 172, 92);
  row({"sesbank_a_acik", "sesbank_b_kapali", "sesbank_c_kapali", "sesbank_d_kapali", "sesbank_e_kapali"}, 172, 92,
      40);
  row({"s1", "s2", "s3", "s4", "s5"}, 172, 132, 54);
  row({"s6", "s7", "s8", "s9", "s10"}, 172, 172, 54);

  // Letter keys, low do to high la.
  row({"kalindo", "kalinre", "kalinmi", "kalinfa", "kalinsol", "kalinla", "kalinsi", "incedo", "incere", "incemi",
       "incefa", "incesol", "incela"},
      0, 300, 40);
  at("d3_gizli", 680, 300);

  // Effect pads.
  row({"cosku", "islik"}, 0, 52, 40);
  row({"zilgit", "ziller"}, 0, 172, 40);

  // The do-re-mi panel over the keys, with its stoppers at the keys' top edge and near the bottom;
  // its entry path brings it 400 to the right, to rest at x 0.
  at("yazilari_doremi", -400, 440);
  at("doremi_durdurucu_ust", 0, 353);
  at("doremi_durdurucu_alt", 0, 474);

  // Tutorial touch areas and pictures.
  at("tus_aca", 80, 172);
  at("tus_kapa", 80, 52);
  at("tus_kapa_isik", 80, 52);
  // The note picture stays hidden until the release of tus_aca shows it.
  p.emplace_back("o_notal", 0, 265, [](World&, Instance& i) { i.alpha = 0; });

  // Top bar: exit, power, help, help after an advertisement, back to the opening screen; links,
  // logo, redist.
  row({"cikis_ac", "powder", "o_yardim_iste", "o_ilitism", "oo_geriy"}, 0, 4, 40);
  row({"o_youtb", "faceye", "webe"}, 560, 4, 40);
  at("o_kelsu_logo", 680, 4);
  at("redist_kapali", 720, 4);

  // Settings panel, open on its main page, with the colour page closed, over the bank display.
  at("o_ekran_arka", 700, 52);
  row({"o_face", "o_web"}, 700, 52, 40);
  at("o_ayarlar", 700, 92);
  at("o_acik_ietsim", 782, 60);  // the open panel's small signal light, beside it
  at("o_cikis_tusu", 740, 172);
  row({"o_kirmizi_kapali", "o_sari_kapali"}, 700, 52, 40);
  row({"o_yesil_kapali", "o_mavi_kapali"}, 700, 92, 40);
  row({"o_mor_kapali", "o_pembe_kapali"}, 700, 132, 40);
  at("o_yavruagzi_kapali", 700, 172);
  at("o_geriy_kapali", 740, 172);
  // The handle that reopens the closed panel, just below it (on a first run the start hint stands
  // over this place until it is touched).
  at("o_ayar_tutamak_kapali", 740, 212);

  // Decorations.
  at("o_cd", 84, 216);
  at("o_ef1", 100, 270);
  at("o_pirilti_1", 380, 232);
  at("o_pirilti3", 660, 236);
  at("o_pirilti1", 104, 196);
  at("o_gorusmek_uzere_acma", 200, 190);
  return p;
}

}  // namespace

void register_room0(World& w) {
  // Marks on controls that share one picture with others (the bend keys, the variation buttons):
  // pictures without behaviour, drawn just over the controls they mark.
  for (const char* mark : {"isaret_bukme", "isaret_var1", "isaret_var2", "isaret_var3"}) {
    ObjectType& t = w.define(mark);
    t.sprite = mark;
    t.depth = -1;
  }
  add_screen(w, {"room0", room0_placements(), nullptr});
}

}  // namespace dk
