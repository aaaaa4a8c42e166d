#include <array>
#include <cmath>

#include "common/globals.h"
#include "platform/services.h"
#include "shell/shell.h"
#include "shell/touch_point.h"

namespace dk {

namespace {

// The skins that take a picture from the theme table, in the table's column order.
enum Skin { kBackground, kNamePlate, kKeys, kNumbers, kWheel, kShine, kGlass, kSkinCount };

struct SkinType {
  const char* type;    // the object type that shows the skin ("" for the background, set by renkler_ayar)
  const char* sprite;  // its own picture, shown until the first step and kept under a number without a row
  int depth;
};

// Own pictures are the gold look the skins are named after; number, wheel and shine skins lie
// over the controls, the shine over the glass. The key skin lies on the note keys (depth 20) but
// under the do-re-mi panel (depth 5), whose note names it must not dim.
constexpr std::array<SkinType, kSkinCount> kSkins{{
    {"", "", 0},
    {"tema_isim", "log_altin", -10},
    {"altin_tus", "tus_altin_kapali", 15},
    {"o_altin_sayilar", "atlin_sayilar", -10},
    {"o_teker_renk", "teker_renk", -10},
    {"o_cam_parlaklik", "cam_parlaklik", -12},
    {"o_camlar", "eski_cam", -11},
}};

// One row per theme number: nullptr where that skin keeps what it shows.
struct ThemeRow {
  std::array<const char*, kSkinCount> picture;
};

// Theme number -> pictures. Number 0 (nothing saved yet) looks like theme 1 except for the
// background, which keeps its own picture. The sound-bank plate's tint, the one skin that is
// tinted rather than pictured, belongs with the sound banks.
constexpr std::array<ThemeRow, 8> kThemes{{
    {{nullptr, "red_shine", "kenar", "kenar", "kenar", "kenar", "kenar"}},
    {{"kirmizi_arka", "red_shine", "kenar", "kenar", "kenar", "kenar", "kenar"}},
    {{"sari_arka", "zumrut", "tus_kara", "yesil_sayilar", "yesil_teker", "kenar", "kenar"}},
    {{"yesil_arka", "hurda", "eski_tuslar", "eski_sayilar", "pasli", "kenar", "eski_cam"}},
    {{"mavi_arka", "tahta_ko", "tus_tahta", "tahta_sayilar", "tahta_yuv", "kenar", "kenar"}},
    {{"mor_arka", "okyanus", "tus_kir", "kir_sayilar", "kirmizi_teker", "kenar", "kenar"}},
    {{"pembe_arka", "silverz", "tus_meta", "metal_sayilar", "metal_teker", "cam_parlaklik2", "kenar"}},
    {{"yavru_arka", "log_altin", "tus_altin_kapali", "atlin_sayilar", "teker_renk", "cam_parlaklik", "kenar"}},
}};

// The row of the current theme number, or nullptr for a number without one (only a hand-edited
// settings file gives such a number).
const ThemeRow* current_row(World& w) {
  const double renk = globals(w).renk;
  for (std::size_t n = 0; n < kThemes.size(); ++n)
    if (renk == static_cast<double>(n)) return &kThemes[n];
  return nullptr;
}

void apply_picture(World& w, Instance& self, Skin skin) {
  const ThemeRow* row = current_row(w);
  if (row && row->picture[skin]) self.set_sprite(row->picture[skin]);
}

}  // namespace

void register_theme_skins(World& w) {
  // The theme controller has no picture: it skins every background on the screen.
  w.define("renkler_ayar").step = [](World& world, Instance&) {
    const ThemeRow* row = current_row(world);
    if (row && row->picture[kBackground])
      world.each("arkaplans", [&](Instance& b) { b.set_sprite(row->picture[kBackground]); });
  };

  for (int s = kNamePlate; s < kSkinCount; ++s) {
    ObjectType& t = w.define(kSkins[s].type);
    t.sprite = kSkins[s].sprite;
    t.depth = kSkins[s].depth;
    const Skin skin = static_cast<Skin>(s);
    t.step = [skin](World& world, Instance& self) { apply_picture(world, self, skin); };
  }

  // The wheel points at the finger while held and keeps its last angle after the release.
  w.type("o_teker_renk").hold = [](World& world, Instance& self) {
    const Point p = touch_point_on(world, self);
    self.angle = direction_to(self.x, self.y, p.x, p.y);
  };

  // The shine slides against the device's tilt, unbounded, and snaps to a 16-pixel grid in every
  // frame in which it touches the edge object.
  ObjectType& shine = w.type("o_cam_parlaklik");
  shine.step = [](World& world, Instance& self) {
    apply_picture(world, self, kShine);
    self.x -= world.services().tilt_y() * 600;
  };
  shine.collision.emplace_back("kenar_cizgisi", [](World&, Instance& self, Instance&) {
    self.x = std::round(self.x / 16) * 16;
    self.y = std::round(self.y / 16) * 16;
  });

  // The lamp exists in theme 2 only.
  ObjectType& lamp = w.define("o_lamba");
  lamp.sprite = "lamba";
  lamp.depth = -10;
  lamp.step = [](World& world, Instance& self) { self.set_sprite(globals(world).renk == 2 ? "lamba" : "kenar"); };
}

}  // namespace dk
