// Pictures of the rhythm controls: slots, stop button and lamp, displays, tempo, variation buttons,
// rhythm banks and their descriptions, mode switches, accents and the advertisement prompt.
#include "assets/sprite_tables.h"

namespace dk {

using namespace looks;

namespace {

struct Named {
  const char* name;
  const char* text;
};

// Rhythm pictures on the rhythm display: the name of the rhythm that plays.
const Named kRhythms[] = {
    {"ek_1", "Düz 2/4"},     {"ek2", "Düz 4/4"},       {"dorttt", "Dörtlük"},  {"darvaht", "Darbuka"},
    {"slowwa", "Slow"},      {"ctll", "Çiftetelli"},   {"anks", "Ankara"},     {"hll", "Halay"},
    {"tuu", "Türkü"},        {"arabb", "Arabesk"},     {"rmn", "Roman"},       {"trrr", "Trakya"},
    {"kard", "Karadeniz"},   {"sira", "Sıra Gecesi"},
};

// Tempo display pictures, by the tempo they stand for.
const Named kTempos[] = {
    {"seksen", "80"}, {"doksan", "90"}, {"yuz10", "110"}, {"yuz20", "120"},
    {"yuz30", "130"}, {"yuz40", "140"}, {"yuz50", "150"},
};

// Tempo step buttons: each shows its step on its own picture, once.
const Named kTempoButtons[] = {
    {"aa6", "−3"}, {"aa5", "−2"}, {"ddoksans", "−2"}, {"aa4", "−1"}, {"yuzonn", "−1"},
    {"aa7duz", "0"}, {"aa1", "+1"}, {"yuzoyusss", "+1"}, {"aa2", "+2"}, {"yyuzotuz", "+2"},
    {"aa3", "+3"}, {"ab3", "+4"}, {"ab4", "+5"},
};

// The rhythm-bank buttons' pictures with the bank's letter: pressed, marking the chosen bank, and
// the variation-mode place that stands where the button was.
struct BankPictures {
  const char* letter;
  const char* closed;
  const char* open;
  const char* place;
};
const BankPictures kBankPictures[] = {
    {"A", "bankA_kapali", "bankA_acik", "bbanka"},
    {"B", "bankB_kapali", "bankB_acik", "bbankb"},
    {"C", "bankC_kapali", "bankC_acik", "bbankc"},
    {"D", "bankD_kapali", "bankD_acik", "bbankd"},
    {"E", "bankE_kapali", "bankE_acik", "bbanke"},
};

// Number labels drawn over shared pictures: the three variation buttons' and the ten slots'.
const Named kNumberLabels[] = {
    {"isaret_var1", "1"}, {"isaret_var2", "2"}, {"isaret_var3", "3"},
    {"etiket_aa_1_bos", "1"}, {"etiket_aa_2_bos", "2"}, {"etiket_aa_3_bos", "3"}, {"etiket_aa_4_bos", "4"},
    {"etiket_aa_5_bos", "5"}, {"etiket_aa_6_bos", "6"}, {"etiket_aa_7_bos", "7"}, {"etiket_aa_8_bos", "8"},
    {"etiket_aa_9_bos", "9"}, {"etiket_aa_10_bos", "10"},
};

}  // namespace

void add_rhythm_sprites(std::vector<SpriteDef>& out) {
  const std::vector<SpriteDef> rows = {
      // Rhythm slots: idle and playing (the numbers come from the labels), their light, the indicator.
      {"slot_bos", 40, 40, 1, 0, 0, pad(kGraphite, 0x8a93a3)},
      {"slot_calan", 40, 40, 1, 0, 0, pad(0x1f7a45, 0xb9ffd2)},
      {"sayi_isik", 40, 40, 1, 0, 0, glow(kGreen, 1)},
      {"o_ritt", 40, 40, 8, 0, 0, of_kind(Kind::Equalizer, kGreen, kAmber)},

      // Stop button: stopped and playing; the rhythm lamp is white so its tint shows.
      {"sprite21", 40, 40, 1, 0, 0, button(kGraphite, Icon::Stop, 0xc8ccd4)},
      {"sprite5", 40, 40, 1, 0, 0, button(0xb8322c, Icon::Stop, kWhite)},
      {"start_efeki", 16, 16, 1, 0, 0, led(kWhite, 1)},

      // Rhythm display, empty and its own look.
      {"ekran_ritims", 112, 40, 1, 0, 0, screen("Ritim seç", "", kGreen)},
      {"o_ekran_ritims", 112, 40, 1, 0, 0, screen("Ritim seç", "", kGreen)},

      // Tempo: the selector that is dragged over the step buttons, plus and minus, the display.
      {"tempo_secici", 40, 40, 1, 0, 0, glow(kCyan, 1)},
      {"art_", 40, 40, 1, 0, 0, button(kSlate, Icon::Plus, kCyan)},
      {"eksi", 40, 40, 1, 0, 0, button(kSlate, Icon::Minus, kCyan)},
      {"o_yuz20", 40, 40, 1, 0, 0, screen("120", "tempo", kCyan)},
      // The edge lines, faint, along the screen's edges.
      {"kenar_yatay", 800, 4, 1, 0, 0, line(0x5a6272)},
      {"kenar_dikey", 4, 480, 1, 0, 0, line(0x5a6272)},

      // Variation buttons (unlit and lit, their frames shown in turn) and the decoration beside them.
      {"varvar1", 40, 40, 4, 0, 0, with_anim(button(kGraphite, Icon::None, 0x9aa3b5), Anim::Spin)},
      {"varvaracik", 40, 40, 4, 0, 0, with_anim(button(0x6a34a8, Icon::None, kWhite), Anim::Spin)},
      {"o_varvar1", 40, 40, 4, 0, 0, with_anim(of_kind(Kind::Ornament, kPurple), Anim::Pulse)},

      // Rhythm-bank light and the bank letter display (bank A is chosen when the screen starts).
      {"ritimisik", 40, 40, 1, 0, 0, glow(kCyan, 1)},
      {"bankalar", 40, 40, 1, 0, 0, screen("A", "", kCyan)},

      // Bank info buttons and the bank display with its descriptions.
      {"b_a", 40, 40, 1, 0, 0, button(kSlate, Icon::Info, kCyan, "A")},
      {"b_b", 40, 40, 1, 0, 0, button(kSlate, Icon::Info, kCyan, "B")},
      {"b_c", 40, 40, 1, 0, 0, button(kSlate, Icon::Info, kCyan, "C")},
      {"b_d", 40, 40, 1, 0, 0, button(kSlate, Icon::Info, kCyan, "D")},
      {"b_e", 40, 40, 1, 0, 0, button(kSlate, Icon::Info, kCyan, "E")},
      {"son_bank", 40, 40, 1, 0, 0, button(kSlate, Icon::Info, kCyan, "V")},
      {"banka_ekrani", 80, 160, 1, 0, 0, screen("", "", kCyan)},
      {"bank_bsi", 80, 160, 1, 0, 0, screen("B bankası", "Darbuka\nSlow", kCyan)},
      {"bank_csi", 80, 160, 1, 0, 0, screen("C bankası", "Çiftetelli\nHalay", kCyan)},
      {"bank_dsi", 80, 160, 1, 0, 0, screen("D bankası", "Çiftetelli\nTürkü", kCyan)},
      {"banke_si", 80, 160, 1, 0, 0, screen("E bankası", "Arabesk\nRoman", kCyan)},
      {"bankbninasi", 80, 160, 1, 0, 0, screen("Varyasyonlar", "10 ritim\n3 varyasyon", kCyan)},
      {"kenar", 128, 56, 1, 0, 0, empty()},

      // Bank mode switches: five banks, variation mode, and the third switch that is not in use.
      {"ax", 40, 40, 1, 0, 0, button_text(0x1f6fa0, "A–E")},
      {"aaaasd", 40, 40, 1, 0, 0, button_text(kGraphite, "A–E", 0x9aa3b5)},
      {"bx", 40, 40, 1, 0, 0, button_text(0x7a3fc0, "VAR")},
      {"bbb_kapali", 40, 40, 1, 0, 0, button_text(kGraphite, "VAR", 0x9aa3b5)},
      {"cccasd", 40, 40, 1, 0, 0, button_text(kGraphite, "Özel", 0x9aa3b5)},
      {"kullanyok", 40, 40, 1, 0, 0, button(0x5a2a2a, Icon::Lock, 0xff9a8a)},
      // Mode indicators.
      {"o_ak1", 16, 16, 1, 0, 0, led(0x8a93a3, 0)},
      {"o_ak2", 16, 16, 1, 0, 0, led(0x8a93a3, 0)},
      {"o_ak3", 16, 16, 1, 0, 0, led(0x8a93a3, 0)},
      {"iskxc", 16, 16, 1, 0, 0, led(kGreen, 1)},
      {"isaxc", 16, 16, 4, 0, 0, with_anim(led(kPurple, 1), Anim::Blink)},

      // Accents: the two indicators, the flash of a press, its marker and the sustained light.
      {"ritim_atak1", 24, 24, 1, 0, 0, pad(kGraphite, kAmber, "1")},
      {"ritim_atak2", 24, 24, 1, 0, 0, pad(kGraphite, kAmber, "2")},
      // The flash stands where its creator puts it (38 right and 22 below the indicator); its origin
      // lays the light round the indicator itself, so the press shows where it was made.
      {"atak_isik", 32, 32, 1, 42, 26, glow(0xffd36b, 3)},
      {"atakim", 8, 8, 1, 0, 0, led(kAmber, 1)},
      {"Atakim2", 24, 24, 1, 0, 0, glow(kRed)},
      {"bolsuk", 24, 24, 1, 0, 0, glow(kBlue)},

      // The advertisement prompt that unlocks rhythm bank C, its notice, and the offline message.
      // The prompt's box holds its two buttons in its bottom part.
      {"arka_rek_acik", 270, 160, 1, 0, 0, with_variant(prompt_panel("Ritim bankası C", "Ritim bankası C'yi açmak için\nreklam izle?", 52), 2)},
      {"yes_rek_acik", 120, 40, 1, 0, 0, pad(0x17663a, kWhite, "Evet", Icon::Check)},
      {"no_rek_acik", 120, 40, 1, 0, 0, pad(0x9a2f2a, kWhite, "Hayır", Icon::Close)},
      {"acildilar", 270, 160, 1, 0, 0, with_variant(panel("Teşekkürler!", "C bankası açıldı", kGreen), 2)},
      {"baglanti_yok", 560, 160, 1, 0, 0, panel("İnternet bağlantısı yok", "Reklam izlemek için internete bağlan\nve yeniden dene.", kRed)},
  };
  out.insert(out.end(), rows.begin(), rows.end());

  for (const Named& r : kRhythms) out.push_back({r.name, 112, 40, 1, 0, 0, screen(r.text, "", kGreen)});
  for (const Named& t : kTempos) out.push_back({t.name, 40, 40, 1, 0, 0, screen(t.text, "tempo", kCyan)});
  for (const Named& t : kTempoButtons) out.push_back({t.name, 40, 40, 1, 0, 0, button_text(kSlate, t.text, kCyan)});
  for (const BankPictures& b : kBankPictures) {
    out.push_back({b.closed, 40, 40, 1, 0, 0, button_text(kGraphite, b.letter, kCyan)});
    out.push_back({b.open, 40, 40, 1, 0, 0, button_text(0x1a86a8, b.letter)});
    out.push_back({b.place, 40, 40, 1, 0, 0, with_alpha(button_text(0x3a2f52, b.letter, 0xc7b3ff), 0.85)});
  }
  for (const Named& n : kNumberLabels) out.push_back({n.name, 40, 40, 1, 0, 0, label(n.text)});
}

}  // namespace dk
