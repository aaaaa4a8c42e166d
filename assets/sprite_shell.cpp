// Pictures of the application shell: top-bar buttons, advertising, the settings panel, theme skins,
// tutorial hints and tips, decorations, the intro, the exit screen and the help screen.
#include "assets/sprite_tables.h"

namespace dk {

using namespace looks;

void add_shell_sprites(std::vector<SpriteDef>& out) {
  const std::vector<SpriteDef> rows = {
      // Top bar.
      {"cikis_ac", 40, 40, 1, 0, 0, button(kGraphite, Icon::Exit, kRed)},
      {"powder", 40, 40, 1, 0, 0, button(kGraphite, Icon::Power, kRed)},
      {"o_yardim_iste", 40, 40, 1, 0, 0, button_text(kGraphite, "?", kCyan)},
      {"o_ilitism", 40, 40, 1, 0, 0, button(kGraphite, Icon::Info, kAmber, "?")},
      {"o_youtb", 40, 40, 1, 0, 0, button(kGraphite, Icon::Play, kRed)},
      {"faceye", 40, 40, 1, 0, 0, button(kGraphite, Icon::Social, kBlue)},
      {"webe", 40, 40, 1, 0, 0, button(kGraphite, Icon::Globe, kCyan)},
      {"ops_geri", 40, 40, 1, 0, 0, button(kGraphite, Icon::Back, kWhite)},
      {"oo_geriy", 40, 40, 1, 0, 0, button(kGraphite, Icon::Back, kAmber, "Giriş")},

      // The local advertising service's banner and interstitial.
      {"reklam_banner", 320, 50, 1, 0, 0, plate(Material::Stage, "Reklam", kGold, "Dokun · Türk çalgıları klavyesi")},
      {"reklam_tam_ekran", 800, 480, 1, 0, 0,
       panel("Reklam", "Dokun · Türk çalgıları klavyesi\n\nKapatmak için × düğmesine dokun")},
      {"reklam_kapat", 60, 60, 1, 0, 0, button(0x9a2f2a, Icon::Close, kWhite)},

      // Closing picture, drawn on the screen layer over the white fade.
      {"o_gosmek", 400, 100, 1, 0, 0, plate(Material::Stage, "Görüşmek üzere!", kGold, "See you soon!")},

      // Settings panel: backdrop, main page, colour page, logo and the two redist items.
      {"o_ekran_arka", 80, 160, 1, 0, 0, panel("", "")},
      {"o_face", 40, 40, 1, 0, 0, button(kGraphite, Icon::Social, kBlue)},
      {"o_web", 40, 40, 1, 0, 0, button(kGraphite, Icon::Globe, kCyan)},
      {"o_ayarlar", 40, 40, 1, 0, 0, button(kGraphite, Icon::Gear, kGold)},
      {"o_cikis_tusu", 40, 40, 1, 0, 0, button(kGraphite, Icon::Close, kRed)},
      {"o_acik_ietsim", 16, 16, 4, 0, 0, with_anim(led(kGreen, 1), Anim::Blink)},
      {"o_kirmizi", 40, 40, 1, 0, 0, button(0xd8302a, Icon::None)},
      {"o_sari", 40, 40, 1, 0, 0, button(0xf0c419, Icon::None)},
      {"o_yesil", 40, 40, 1, 0, 0, button(0x2fb35a, Icon::None)},
      {"o_mavi", 40, 40, 1, 0, 0, button(0x2f6fe0, Icon::None)},
      {"o_mor", 40, 40, 1, 0, 0, button(0x8a3fd0, Icon::None)},
      {"o_pembe", 40, 40, 1, 0, 0, button(0xf05fa5, Icon::None)},
      {"o_yavruagzi", 40, 40, 1, 0, 0, button(0xff8c69, Icon::None)},
      {"o_geriy", 40, 40, 1, 0, 0, button(kGraphite, Icon::Back, kWhite)},
      // The mark on the colour button of the theme in use.
      {"renk_secili", 40, 40, 1, 0, 0, of_kind(Kind::Chosen)},
      {"kelsu_logo", 40, 40, 1, 0, 0, plate(Material::Stage, "kelsu", kGold)},
      {"kelsu_logo_2", 40, 40, 1, 0, 0, plate(Material::Gold, "kelsu", kInk)},
      {"redist_acik", 40, 40, 1, 0, 0, button(0x1f6fa0, Icon::Share, kWhite)},
      {"redist_kapali", 40, 40, 1, 0, 0, button(kGraphite, Icon::Share, 0x6a7282)},

      // Theme skins: backgrounds, name emblems, key skins, number skins, wheels, glass and the lamp.
      {"arkaplan", 800, 480, 1, 0, 0, background(Material::Stage, kAmber)},
      {"kirmizi_arka", 800, 480, 1, 0, 0, background(Material::Red, 0xff6a4a)},
      {"sari_arka", 800, 480, 1, 0, 0, background(Material::Gold, kYellow, 0xf5d000)},
      {"yesil_arka", 800, 480, 1, 0, 0, background(Material::Patina, 0x9affc8)},
      {"mavi_arka", 800, 480, 1, 0, 0, background(Material::Wood, 0x5aa0ff, 0x2f6fe0)},
      {"mor_arka", 800, 480, 1, 0, 0, background(Material::Ocean, 0xb07aff, 0x8a3fd0)},
      {"pembe_arka", 800, 480, 1, 0, 0, background(Material::Metal, 0xff8ac4, 0xf05fa5)},
      {"yavru_arka", 800, 480, 1, 0, 0, background(Material::Gold, 0xffa07a, 0xff8c69)},
      {"red_shine", 80, 36, 1, 0, 0, emblem(Material::Red, "Kırmızı")},
      {"zumrut", 80, 36, 1, 0, 0, emblem(Material::Emerald, "Zümrüt")},
      {"hurda", 80, 36, 1, 0, 0, emblem(Material::Rust, "Hurda")},
      {"tahta_ko", 80, 36, 1, 0, 0, emblem(Material::Wood, "Tahta")},
      {"okyanus", 80, 36, 1, 0, 0, emblem(Material::Ocean, "Okyanus")},
      {"silverz", 80, 36, 1, 0, 0, emblem(Material::Metal, "Gümüş")},
      {"log_altin", 80, 36, 1, 0, 0, emblem(Material::Gold, "Altın")},
      {"tus_kara", 800, 127, 1, 0, 0, key_skin(Material::Ebony)},
      {"eski_tuslar", 800, 127, 1, 0, 0, key_skin(Material::Rust)},
      {"tus_tahta", 800, 127, 1, 0, 0, key_skin(Material::Wood)},
      {"tus_kir", 800, 127, 1, 0, 0, key_skin(Material::Red)},
      {"tus_meta", 800, 127, 1, 0, 0, key_skin(Material::Metal)},
      {"tus_altin_kapali", 800, 127, 1, 0, 0, key_skin(Material::Gold)},
      {"yesil_sayilar", 200, 80, 1, 0, 0, number_skin(Material::Emerald)},
      {"eski_sayilar", 200, 80, 1, 0, 0, number_skin(Material::Rust)},
      {"tahta_sayilar", 200, 80, 1, 0, 0, number_skin(Material::Wood)},
      {"kir_sayilar", 200, 80, 1, 0, 0, number_skin(Material::Red)},
      {"metal_sayilar", 200, 80, 1, 0, 0, number_skin(Material::Metal)},
      {"atlin_sayilar", 200, 80, 1, 0, 0, number_skin(Material::Gold)},
      {"yesil_teker", 40, 40, 1, 20, 20, wheel(Material::Emerald)},
      {"pasli", 40, 40, 1, 20, 20, wheel(Material::Rust)},
      {"tahta_yuv", 40, 40, 1, 20, 20, wheel(Material::Wood)},
      {"kirmizi_teker", 40, 40, 1, 20, 20, wheel(Material::Red)},
      {"metal_teker", 40, 40, 1, 20, 20, wheel(Material::Metal)},
      {"teker_renk", 40, 40, 1, 20, 20, wheel(Material::Gold)},
      {"cam_parlaklik", 40, 40, 1, 0, 0, shine(0)},
      {"cam_parlaklik2", 40, 40, 1, 0, 0, shine(1)},
      {"eski_cam", 120, 40, 1, 0, 0, of_kind(Kind::Glass)},
      {"lamba", 16, 16, 1, 0, 0, led(kYellow, 1)},

      // Tutorial chain: each hint says what to touch next and points at it. Each stands where the
      // object that creates it puts it; the origins set where its picture lies from there, so that
      // it stands beside what it points at and clear of the controls around it: o_tan3 above its
      // place (which lies on the instrument buttons), o_tan4 20 below its place (which lies on
      // the second row of instrument buttons), tan1 and o_tan6 reaching left of theirs.
      {"tan1", 110, 44, 1, 55, 13, callout("Dokun ve\nbaşla", kPointNone)},
      {"o_tan2", 80, 52, 1, 0, 4, callout("Varyasyon:\nVAR'a dokun", kPointUp, 0.25)},
      {"o_tan3", 74, 40, 1, 0, 40, callout("A'ya\ndokun", kPointRight, 1.0)},
      {"o_tan4", 120, 40, 1, 0, -20, callout("Bir ritim başlat,\nsonra buraya dokun", kPointNone)},
      {"o_tan5", 118, 40, 1, 0, 18, callout("Üçüncüye dokun", kPointDown, 0.85)},
      {"o_tan6", 118, 40, 1, 51, 0, callout("Halkaya dokun", kPointUp, 0.85)},
      {"o_tekrarla", 72, 40, 1, 0, 20, pad(0x1f6fa0, kWhite, "Tekrarla")},
      {"o_daha_gosterme", 72, 40, 1, 0, 0, pad(kGraphite, kWhite, "Bir daha\ngösterme")},
      // Tip panels and the eight tips they turn into.
      {"o_teker_bilgi", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Tekeri parmağınla tutup çevir")},
      {"o_teker_bilgi2", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Düğmeyi basılı tutup çevir")},
      {"ipucu_1", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Soldaki küçük tuşlar son notayı büker")},
      {"ipucu_2", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "A–E ses bankalarında on çalgı var")},
      {"ipucu_3", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Ritim bankası seç, bir yuvaya dokun")},
      {"ipucu_4", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Tempo tuşlarıyla ritmi hızlandır")},
      {"ipucu_5", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Klavyeden çal: A S D F G H J")},
      {"ipucu_6", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Durdur tuşu tüm ritimleri susturur")},
      {"ipucu_7", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Efektler: Allah, Islık, Zılgıt, Zil")},
      {"ipucu_8", 240, 48, 1, 0, 0, plate(Material::Stage, "İpucu", kGold, "Renk temasını ayarlardan seç")},
      // Finger and hand hints, the two touch areas and what they show.
      {"barmakla", 40, 40, 2, 0, 0, with_anim(button(kGraphite, Icon::Finger, kIvory), Anim::Ripple)},
      {"o_tker_eli", 40, 40, 1, 0, 0, button(kGraphite, Icon::Hand, kIvory)},
      {"tus_aca", 40, 40, 1, 0, 0, pad(kGraphite, kGold, "Diyez", Icon::Sharp)},
      {"tus_aca_acik", 40, 40, 1, 0, 0, pad(0x74480c, kWhite, "Diyez", Icon::Sharp)},
      {"tus_kapa", 40, 40, 1, 0, 0, with_alpha(button(kGraphite, Icon::None), 0.25)},
      // The ring that marks the closing touch area, with the word for what it does.
      {"tus_kapa_isik", 40, 40, 1, 0, 0, {.kind = Kind::Glow, .c1 = kGold, .text = "Bitir", .variant = 1}},
      {"tus_kapa_isareti", 40, 40, 1, 0, 0, {.kind = Kind::Glow, .c1 = kIvory, .text = "Bitir", .variant = 1}},
      {"o_notal", 100, 24, 1, 0, 0, plate(Material::Stage, "♯ Diyez", kGold)},
      {"diyez_isik", 40, 40, 1, 0, 0, glow(0xffe08a)},

      // Decorations.
      {"o_ef1", 24, 24, 1, 0, 0, {.kind = Kind::Label, .c1 = kGold, .text = "♪", .variant = 2}},
      {"o_ef3", 24, 24, 1, 0, 0, {.kind = Kind::Label, .c1 = kCyan, .text = "♫", .variant = 2}},
      {"o_efekt1", 40, 24, 1, 0, 0, {.kind = Kind::Shine, .c1 = kCyan, .variant = 2}},
      {"buu", 24, 24, 1, 0, 0, glow(0x9fe8ff, 1)},
      {"o_cd", 32, 32, 4, 0, 0, of_kind(Kind::Disc)},
      {"o_ekran2", 120, 40, 1, 0, 0, {.kind = Kind::Glow, .c1 = kCyan, .variant = 2}},
      {"o_ekran_isik", 120, 40, 1, 0, 0, {.kind = Kind::Glow, .c1 = 0x9ff0ff, .variant = 2}},
      {"o_pirilti_1", 12, 12, 1, 0, 0, sparkle(kWhite)},
      {"o_pirilti_2", 12, 12, 1, 0, 0, sparkle(kGold)},
      {"o_pirilti1", 12, 12, 1, 0, 0, sparkle(kCyan)},
      {"o_pirilti3", 12, 12, 1, 0, 0, sparkle(0xffd0f0)},
      {"o_pirilti4", 12, 12, 1, 0, 0, sparkle(0xd0ffe0)},
      {"object23", 48, 48, 1, 24, 24, knob(kGold)},
      {"tek_2", 48, 48, 1, 24, 24, knob(kCyan)},
      {"object30", 48, 48, 1, 24, 24, knob(kRed)},
      {"yazilar2", 300, 40, 1, 0, 0, {.kind = Kind::Label, .c1 = kGold, .text = "Türk Çalgıları Klavyesi", .variant = 3}},
      {"reklamis", 120, 48, 1, 0, 0, plate(Material::Stage, "Reklam", kGold, "dokun, gizlensin")},

      // Intro screen.
      {"kotrols", 480, 200, 1, 0, 0, of_kind(Kind::Controls, kGold)},
      {"o_welco", 300, 60, 4, 0, 0, with_anim({.kind = Kind::Label, .c1 = kGold, .text = "Hoş geldiniz", .variant = 3}, Anim::Sweep)},
      {"o_devam_tr", 300, 40, 1, 0, 0, plate(Material::Stage, "Devam etmek için dokun", kIvory)},
      // The introduction overlay: a 600 x 330 panel where it stands, over the whole of the card
      // behind it and ending above "Devam etmek için dokun", so that it cuts nothing in part; the
      // whole screen dimmed around it.
      {"o_tanits", 800, 480, 1, 100, 50,
       screen_overlay(with_variant(panel("Dokun'a hoş geldin",
             "Alttaki on iki tuşa dokunarak çal.\n"
             "Soldaki küçük tuşlar son notayı %1–3 büker.\n"
             "Elli çalgı beş ses bankasında: A, B, C, D, E.\n"
             "Ritim yuvaları ritmi çalar, tempo tuşları hızını değiştirir.\n"
             "Varyasyon modunda üç varyasyon düğmesi var.\n"
             "Renk temasını ayarlar panelinden seç."), 1), 600, 330)},
      {"o_gerisa", 44, 44, 1, 0, 0, button_text(kGraphite, "i", kCyan)},
      {"o_gerisa2", 44, 44, 1, 0, 0, button(kGraphite, Icon::Close, kWhite)},

      // Exit screen: Turkish and English pictures, the birds and the turning ornament.
      {"piano_tr", 420, 70, 1, 210, 35, plate(Material::Gold, "Yeni uygulama: Piyano", kInk)},
      {"piano_ing", 420, 70, 1, 210, 35, plate(Material::Gold, "New app: Piano", kInk)},
      {"o_arka_kuslar", 800, 480, 1, 0, 0, of_kind(Kind::Birds, 0x2a3a6a, 0xf2a93b)},
      {"o_kus", 120, 90, 1, 60, 45, of_kind(Kind::Bird, kCyan, kAmber)},
      {"indir_tr", 180, 56, 1, 90, 28, pad(0x17663a, kWhite, "İndir", Icon::Download)},
      {"indir_ing", 180, 56, 1, 90, 28, pad(0x17663a, kWhite, "Download", Icon::Download)},
      {"hayir_tr", 140, 44, 1, 70, 22, pad(0x5a2f2f, kWhite, "Hayır")},
      {"hayir_ing", 140, 44, 1, 70, 22, pad(0x5a2f2f, kWhite, "No")},
      {"org_tr", 300, 60, 1, 150, 30, plate(Material::Stage, "Org ile şarkılar", kGold)},
      {"org_ing", 300, 60, 1, 150, 30, plate(Material::Stage, "Songs on the organ", kGold)},
      {"hadi_tr", 260, 40, 1, 130, 20, {.kind = Kind::Label, .c1 = kWhite, .text = "Hadi, sen de çal!", .variant = 3}},
      {"hadi_ing", 260, 40, 1, 130, 20, {.kind = Kind::Label, .c1 = kWhite, .text = "Come on, play along!", .variant = 3}},
      {"ucretsiz_tr", 220, 36, 1, 110, 18, {.kind = Kind::Label, .c1 = kGreen, .text = "Tamamen ücretsiz", .variant = 3}},
      {"ucretsiz_ing", 220, 36, 1, 110, 18, {.kind = Kind::Label, .c1 = kGreen, .text = "Completely free", .variant = 3}},
      {"oyna_tr", 260, 48, 1, 130, 24, plate(Material::Stage, "Hemen indir, çal!", kGold)},
      {"oyna_ing", 260, 48, 1, 130, 24, plate(Material::Stage, "Download and play!", kGold)},
      {"o_yuv", 56, 56, 1, 28, 28, of_kind(Kind::Ornament, kGold)},

      // Help screen: which hardware keys play and bend.
      {"yardim_resmi", 560, 300, 1, 0, 0,
       with_variant(panel("Klavye tuşları",
             "A S D F G H J  →  kalın do re mi fa sol la si\n"
             "Q W E R T Y  →  ince do re mi fa sol la\n"
             "Tuş takımı 0–8 ve ok tuşları  →  notalar\n"
             "Esc, Home, Shift  →  son nota %3, %2, %1 ince\n"
             "Boşluk, F10, F9  →  son nota %1, %2, %3 kalın\n"
             "Sağ Shift, Ctrl  →  ritim vurguları"), 1)},
  };
  out.insert(out.end(), rows.begin(), rows.end());
}

}  // namespace dk
