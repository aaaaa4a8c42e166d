// Pictures of the keyboard: note and bend keys, letter keys, the bend indicator, instrument buttons
// and pictures, sound banks, effect pads, test keys, fine-tune buttons and the do-re-mi panel.
#include "assets/sprite_tables.h"

namespace dk {

using namespace looks;

namespace {

// Instrument pictures (150 x 48, shown on the instrument display): the name, and for the mixed
// voices the two instruments they sound. Names follow what each instrument number plays.
struct Instrument {
  const char* name;
  const char* title;
  const char* sub;
};
const Instrument kInstruments[] = {
    {"pianoss", "Piyano", ""},
    {"kavallo", "Kaval", ""},
    {"meyyo", "Mey", ""},
    {"zurro", "Zurna", ""},
    {"neyyo", "Ney", ""},
    {"elektoo", "Elektro Saz", ""},
    {"sazzo", "Saz", ""},
    {"konuno", "Kanun", ""},
    {"kemcello", "Kemençe", ""},
    {"uddo", "Ud", ""},
    {"akerdnloo", "Kanun", ""},
    {"macunsloo", "Mandolin", ""},
    {"kanun_tirreme", "Kanun Tremolo", ""},
    {"gitarlo", "Gitar", ""},
    {"yaylim", "Yaylılar", ""},
    {"organno", "Org", ""},
    {"klarnetto", "Klarnet", ""},
    {"kenamlo", "Keman", ""},
    {"ufleme_kavallo", "Kaval", "üfleme"},
    {"korollo", "Koro", ""},
    {"tamburro", "Saz", ""},
    {"abdallo", "Abdal Sazı", ""},
    {"drummlo", "Saz", ""},
    {"k_arabeko", "Arabesk", "Mey + Keman"},
    {"k_turku", "Türkü", "Bağlama + Kaval"},
    {"k_tsm", "Sanat Müziği", "Kanun + Keman"},
    {"k_thm", "Halk Müziği", "Keman + Ney"},
    {"thm_2lo", "Halk Müziği 2", "Mey + Keman"},
    {"acikli", "Acıklı", "Keman + Kaval"},
    {"orya", "Ud + Mandolin", "karma"},
    {"halayto", "Halay", "Mey + Zurna"},
    {"ory2", "Keman + Kanun", "karma"},
    {"thmm", "Türkü Havası", "Ney + Keman"},
    {"eski", "Eski Hava", "Mey + Bağlama"},
    {"halkk", "Halk", "Kaval + Mey"},
    {"uzunh", "Uzun Hava", "Zurna + Ney"},
    {"koro2", "Zurna + Keman", "karma"},
    {"drumo", "Davul + Org", "karma"},
};

// The short names on the fifty instrument buttons, in button order.
// A label picture and its text.
struct ButtonName {
  const char* sprite;
  const char* text;
};
const ButtonName kButtonLabels[] = {
    {"etiket_s1", "Piyano"}, {"etiket_s2", "Mey"}, {"etiket_s3", "Zurna"}, {"etiket_s4", "Ney"},
    {"etiket_s5", "Elektro\nSaz"}, {"etiket_s6", "Saz"}, {"etiket_s7", "Kanun"}, {"etiket_s8", "Kemençe"},
    {"etiket_s9", "Piyano"}, {"etiket_s10", "Ud"}, {"etiket_s11", "Kanun"}, {"etiket_s12", "Mandolin"},
    {"etiket_s13", "Kanun\nTremolo"}, {"etiket_s14", "Gitar"}, {"etiket_s_15", "Yaylılar"}, {"etiket_s_16", "Org"},
    {"etiket_s_17", "Klarnet"}, {"etiket_s_18", "Keman"}, {"etiket_s_19", "Kaval"}, {"etiket_s_20", "Zurna"},
    {"etiket_s_21", "Saz"}, {"etiket_s_22", "Keman"}, {"etiket_s_23", "Abdal"}, {"etiket_s_24", "Ud"},
    {"etiket_s_25", "Saz"}, {"etiket_s_26", "Arabesk"}, {"etiket_s_27", "Türkü"}, {"etiket_s_28", "Sanat"},
    {"etiket_s_29", "Halk"}, {"etiket_s_30", "Halk 2"}, {"etiket_s_31", "Acıklı"}, {"etiket_s_32", "Ud +\nMandolin"},
    {"etiket_s_33", "Halay"}, {"etiket_s_34", "Keman\nKanun"}, {"etiket_s_35", "Türkü\nHavası"},
    {"etiket_s_36", "Eski\nHava"}, {"etiket_s_37", "Halk"}, {"etiket_s_38", "Uzun\nHava"},
    {"etiket_s_39", "Zurna\nKeman"}, {"etiket_s_40", "Davul\nOrg"}, {"etiket_s_41", "Saz"}, {"etiket_s_42", "Zurna"},
    {"etiket_s_43", "Keman"}, {"etiket_s_44", "Kanun"}, {"etiket_s_45", "Ney"}, {"etiket_s_46", "Saz"},
    {"etiket_s_47", "Elektro\nSaz"}, {"etiket_s_48", "Koro"}, {"etiket_s_49", "Ud"}, {"etiket_s_50", "Mandolin"},
};

// The letter key objects: the letter and the note.
const ButtonName kLetterLabels[] = {
    {"etiket_kalindo", "A\ndo"}, {"etiket_kalinre", "S\nre"}, {"etiket_kalinmi", "D\nmi"},
    {"etiket_kalinfa", "F\nfa"}, {"etiket_kalinsol", "G\nsol"}, {"etiket_kalinla", "H\nla"},
    {"etiket_kalinsi", "J\nsi"}, {"etiket_incedo", "Q\ndo"}, {"etiket_incere", "W\nre"}, {"etiket_incemi", "E\nmi"},
    {"etiket_incefa", "R\nfa"}, {"etiket_incesol", "T\nsol"}, {"etiket_incela", "Y\nla"},
};

// The effect pads: what each one plays.
const ButtonName kPadLabels[] = {
    {"etiket_cosku", "Allah"}, {"etiket_islik", "Islık"}, {"etiket_zilgit", "Zılgıt"}, {"etiket_ziller", "Zil"},
};

}  // namespace

void add_keyboard_sprites(std::vector<SpriteDef>& out) {
  const std::vector<SpriteDef> rows = {
      // Note keys and bend keys, drawn by the key controller on its touch keys.
      {"aaabb12", 64, 160, 1, 0, 0, note_key(0)},
      {"basik_tus", 64, 160, 1, 0, 0, note_key(1)},
      {"bosluta", 64, 160, 1, 0, 0, key_overlay()},
      {"ss", 50, 32, 1, 0, 0, bend_key()},

      // Letter keys: do and fa "L", re, sol and la "T", mi and si reversed "L", as on a piano.
      {"lee", 40, 40, 1, 0, 0, letter_key(0, false)},
      {"le_kara", 40, 40, 1, 0, 0, letter_key(0, true)},
      {"tee", 40, 40, 1, 0, 0, letter_key(1, false)},
      {"tee_kara", 40, 40, 1, 0, 0, letter_key(1, true)},
      {"tersle", 40, 40, 1, 0, 0, letter_key(2, false)},
      {"test_kara", 40, 40, 1, 0, 0, letter_key(2, true)},

      // Bend indicator: neutral, up by 1..3 per cent, down by 1..3 per cent.
      {"sprite6", 40, 40, 1, 0, 0, pad(kGraphite, 0x8a93a3, "", Icon::Level)},
      {"yuka_pic1", 40, 40, 1, 0, 0, {.kind = Kind::Pad, .c1 = kGraphite, .c2 = kGreen, .icon = Icon::Up, .variant = 1}},
      {"yuka_pic2", 40, 40, 1, 0, 0, {.kind = Kind::Pad, .c1 = kGraphite, .c2 = kGreen, .icon = Icon::Up, .variant = 2}},
      {"yuka_pic3", 40, 40, 1, 0, 0, {.kind = Kind::Pad, .c1 = kGraphite, .c2 = kGreen, .icon = Icon::Up, .variant = 3}},
      {"asa_pic1", 40, 40, 1, 0, 0, {.kind = Kind::Pad, .c1 = kGraphite, .c2 = kAmber, .icon = Icon::Down, .variant = 1}},
      {"asa_pic2", 40, 40, 1, 0, 0, {.kind = Kind::Pad, .c1 = kGraphite, .c2 = kAmber, .icon = Icon::Down, .variant = 2}},
      {"asa_pic3", 40, 40, 1, 0, 0, {.kind = Kind::Pad, .c1 = kGraphite, .c2 = kAmber, .icon = Icon::Down, .variant = 3}},

      // Instrument buttons, their selection light and the empty instrument display.
      {"duss", 54, 40, 1, 0, 0, pad(kGraphite, kWhite)},
      {"acik_dusta", 54, 40, 1, 0, 0, pad(0x8c4a0c, kWhite)},
      {"ses_isik", 54, 40, 1, 0, 0, glow(kAmber, 1)},
      {"o_ekran_ses", 120, 40, 1, 0, 0, screen("")},

      // Sound banks: closed forms are pressed, open forms mark the current bank.
      {"sesbank_a_kapali", 40, 40, 1, 0, 0, button_text(kGraphite, "A", kAmber)},
      {"sesbank_b_kapali", 40, 40, 1, 0, 0, button_text(kGraphite, "B", kAmber)},
      {"sesbank_c_kapali", 40, 40, 1, 0, 0, button_text(kGraphite, "C", kAmber)},
      {"sesbank_d_kapali", 40, 40, 1, 0, 0, button_text(kGraphite, "D", kAmber)},
      {"sesbank_e_kapali", 40, 40, 1, 0, 0, button_text(kGraphite, "E", kAmber)},
      {"sesbank_a_acik", 40, 40, 1, 0, 0, button_text(0xd08a1a, "A")},
      {"sesbank_b_acik", 40, 40, 1, 0, 0, button_text(0xd08a1a, "B")},
      {"sesbank_c_acik", 40, 40, 1, 0, 0, button_text(0xd08a1a, "C")},
      {"ses_bank_d_acik", 40, 40, 1, 0, 0, button_text(0xd08a1a, "D")},
      {"ses_bank_e_acik", 40, 40, 1, 0, 0, button_text(0xd08a1a, "E")},
      {"ses_mes_isik", 40, 40, 1, 0, 0, glow(kGold, 1)},
      // Bank letters, shared with the rhythm banks; the letter display starts on bank A.
      {"Ba", 40, 40, 1, 0, 0, screen("A", "", kAmber)},
      {"Bb", 40, 40, 1, 0, 0, screen("B", "", kAmber)},
      {"Bc", 40, 40, 1, 0, 0, screen("C", "", kAmber)},
      {"Bd", 40, 40, 1, 0, 0, screen("D", "", kAmber)},
      {"Be", 40, 40, 1, 0, 0, screen("E", "", kAmber)},
      {"ses_bank", 40, 40, 1, 0, 0, screen("A", "", kAmber)},
      // Sound-bank plates: pale, so the theme's tint shows through, and without words, since the
      // five sound-bank buttons stand on them.
      {"a_bank_a", 200, 40, 1, 0, 0, plate(Material::Ivory, "", 0x3a3a3a)},
      {"a_bank_b", 200, 40, 1, 0, 0, plate(Material::Ivory, "", 0x3a3a3a)},
      {"a_bank_c", 200, 40, 1, 0, 0, plate(Material::Ivory, "", 0x3a3a3a)},
      {"a_bank_d", 200, 40, 1, 0, 0, plate(Material::Ivory, "", 0x3a3a3a)},
      {"a_bank_e", 200, 40, 1, 0, 0, plate(Material::Ivory, "", 0x3a3a3a)},

      // Voice-table switch: off, and on with a slow pulse.
      {"o_fon1", 40, 40, 1, 0, 0, pad(kGraphite, 0xaab2c0, "Çift\nses")},
      {"o_fon2", 40, 40, 4, 0, 0, with_anim(pad(0x1d4a2e, kGreen, "Çift\nses"), Anim::Pulse)},

      // Effect pads: pressed and idle looks (frame 2 is the one shown first), and each pad's own.
      {"tus_acas", 40, 40, 4, 0, 0, with_anim(pad(0xb8322c, 0xffd27a), Anim::Ripple)},
      {"ozel", 40, 40, 4, 0, 0, with_anim(pad(0x4a2a5e, 0xd9a6ff), Anim::Pulse)},
      {"pad_cosku", 40, 40, 1, 0, 0, pad(0x6b3a1e, 0xffb36b)},
      {"pad_islik", 40, 40, 1, 0, 0, pad(0x1e4f6b, 0x8fdcff)},
      {"pad_zilgit", 40, 40, 1, 0, 0, pad(0x6b1e4a, 0xff9ad5)},
      {"pad_ziller", 40, 40, 1, 0, 0, pad(0x5e5a1e, 0xfff08a)},

      // Test keys of the help screen and the fine-tune buttons.
      {"odos", 48, 48, 1, 0, 0, pad(kIvory, kInk, "do\nA")},
      {"o_res", 48, 48, 1, 0, 0, pad(kIvory, kInk, "re\nS")},
      {"oo_mi", 48, 48, 1, 0, 0, pad(kIvory, kInk, "mi\nD")},
      {"oo_fa", 48, 48, 1, 0, 0, pad(kIvory, kInk, "fa\nF")},
      {"a_1", 40, 40, 1, 0, 0, button_text(kSlate, "−1", kAmber)},
      {"a_2", 40, 40, 1, 0, 0, button_text(kSlate, "−2", kAmber)},
      {"a1", 40, 40, 1, 0, 0, button_text(kSlate, "+1", kGreen)},
      {"a2", 40, 40, 1, 0, 0, button_text(kSlate, "+2", kGreen)},
      {"a3", 40, 40, 1, 0, 0, button_text(kSlate, "+3", kGreen)},

      // Do-re-mi panel, its two stoppers and the hidden button that pushes it.
      {"yazilari_doremi", 800, 20, 1, 0, 0, of_kind(Kind::NoteNames, kIvory)},
      {"doremi_durdurucu_ust", 800, 6, 1, 0, 0, line(0x9aa3b5)},
      {"doremi_durdurucu_alt", 800, 6, 1, 0, 0, line(0x9aa3b5)},
      {"d3_gizli", 40, 40, 1, 0, 0, pad(kGraphite, 0xc8ccd4, "Nota", Icon::Up)},
  };
  out.insert(out.end(), rows.begin(), rows.end());

  for (const Instrument& i : kInstruments) out.push_back({i.name, 120, 40, 1, 0, 0, screen(i.title, i.sub)});
  // The instrument buttons are as wide as their names need.
  for (const ButtonName& b : kButtonLabels) out.push_back({b.sprite, 54, 40, 1, 0, 0, label(b.text)});
  // The marks of the six bend keys, top key first, each on the part of its key that shows.
  out.push_back({"isaret_bukme", 50, 157, 1, 0, 0, {.kind = Kind::BendMarks, .text = "+3 %\n+2 %\n+1 %\n−1 %\n−2 %\n−3 %"}});
  for (const ButtonName& b : kLetterLabels) out.push_back({b.sprite, 40, 40, 1, 0, 0, label(b.text, 1)});
  for (const ButtonName& b : kPadLabels) out.push_back({b.sprite, 40, 40, 1, 0, 0, label(b.text)});
}

}  // namespace dk
