#include <array>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/ladder.h"
#include "shell/links.h"
#include "shell/settings_files.h"
#include "shell/shell.h"

namespace dk {

namespace {

// Every item of the panel is an open form (its picture and handlers) and a closed form without
// picture or handlers; opening runs the open form's creation (its fade-in starts again from alpha 0),
// closing runs nothing.
struct Item {
  const char* open;
  const char* closed;
};

constexpr Item kBackdrop{"o_ekran_arka", "o_ekran_arka_kapali"};
constexpr Item kSocial{"o_face", "o_face_kapali"};
constexpr Item kWeb{"o_web", "o_web_kapali"};
constexpr Item kColours{"o_ayarlar", "o_ayarlar_kapali"};
constexpr Item kClose{"o_cikis_tusu", "o_cikis_tusu_kapali"};
constexpr Item kAnimated{"o_acik_ietsim", "o_acik_ietsim_kapali"};
constexpr Item kBack{"o_geriy", "o_geriy_kapali"};
constexpr Item kHandle{"o_ayar_tutamak", "o_ayar_tutamak_kapali"};

struct ColourButton {
  Item item;
  int theme;
};

constexpr std::array<ColourButton, 7> kColourButtons{{
    {{"o_kirmizi", "o_kirmizi_kapali"}, 1},
    {{"o_sari", "o_sari_kapali"}, 2},
    {{"o_yesil", "o_yesil_kapali"}, 3},
    {{"o_mavi", "o_mavi_kapali"}, 4},
    {{"o_mor", "o_mor_kapali"}, 5},
    {{"o_pembe", "o_pembe_kapali"}, 6},
    {{"o_yavruagzi", "o_yavruagzi_kapali"}, 7},
}};

const std::vector<int> kBackdropLadder{10, 12, 14, 16, 18, 20};
const std::vector<int> kItemLadder{20, 22, 24, 26, 28, 30};
const std::vector<double> kLadderAlphas{0.2, 0.4, 0.6, 0.8, 0.9, 1};

constexpr int kPanelDepth = -50;  // over the displays it covers; the items over the backdrop

// Left alone after back, the colour buttons give the bank display back: they line up in theme
// order in the free row under the instrument buttons (x 170..450, y 212..252), which no other
// control uses outside the tutorial. Closed, they return to their places in the panel, where the colour page shows them.
constexpr double kAloneX = 170, kAloneY = 212, kAlonePitch = 40;

void open_item(World& w, const Item& i) { w.change_all(i.closed, i.open, true); }
void close_item(World& w, const Item& i) { w.change_all(i.open, i.closed, false); }

ObjectType& define_item(World& w, const Item& i, int depth) {
  w.define(i.closed);
  ObjectType& t = w.define(i.open);
  t.sprite = i.open;
  t.depth = depth;
  return t;
}

void line_up_colour_buttons(World& w) {
  double x = kAloneX;
  for (const ColourButton& b : kColourButtons) {
    w.each(b.item.open, [x](Instance& i) {
      i.x = x;
      i.y = kAloneY;
    });
    x += kAlonePitch;
  }
}

void close_colour_buttons(World& w) {
  for (const ColourButton& b : kColourButtons) {
    w.each(b.item.open, [](Instance& i) {
      i.x = i.xstart;
      i.y = i.ystart;
    });
    close_item(w, b.item);
  }
}

}  // namespace

void register_settings_panel(World& w) {
  add_fade_in(define_item(w, kBackdrop, kPanelDepth), kBackdropLadder, kLadderAlphas);

  ObjectType& social = define_item(w, kSocial, kPanelDepth - 1);
  add_fade_in(social, kItemLadder, kLadderAlphas);
  // The maker's pages: the same addresses that the top bar's link buttons open.
  social.press = [](World& world, Instance&) { open_maker_page(world, MakerPage::Social); };

  ObjectType& web = define_item(w, kWeb, kPanelDepth - 1);
  add_fade_in(web, kItemLadder, kLadderAlphas);
  web.press = [](World& world, Instance&) { open_maker_page(world, MakerPage::Web); };

  // Colour settings: the main page gives way to the colour page, over the same backdrop.
  ObjectType& colours = define_item(w, kColours, kPanelDepth - 1);
  add_fade_in(colours, kItemLadder, kLadderAlphas);
  colours.press = [](World& world, Instance&) {
    for (const Item& i : {kSocial, kWeb, kColours, kClose}) close_item(world, i);
    for (const ColourButton& b : kColourButtons) open_item(world, b.item);
    open_item(world, kBack);
  };

  // Close: the main page goes away and nothing is saved.
  ObjectType& close_button = define_item(w, kClose, kPanelDepth - 1);
  add_fade_in(close_button, kItemLadder, kLadderAlphas);
  close_button.press = [](World& world, Instance&) {
    for (const Item& i : {kAnimated, kSocial, kWeb, kColours, kBackdrop, kClose}) close_item(world, i);
  };

  // Shown at once; keeps the bank display blank while the panel is open.
  define_item(w, kAnimated, kPanelDepth - 1).step = [](World& world, Instance& self) {
    world.each("banka_ekrani", [](Instance& d) { d.set_sprite("kenar", 0, 1); });
    self.image_speed = 0.1;
  };

  // A colour button changes the theme number in memory only; the skins follow from their next step.
  for (const ColourButton& b : kColourButtons) {
    ObjectType& t = define_item(w, b.item, kPanelDepth - 1);
    add_fade_in(t, kItemLadder, kLadderAlphas);
    const int theme = b.theme;
    t.press = [theme](World& world, Instance&) { globals(world).renk = theme; };
    // The button of the theme in use carries a check mark.
    t.draw = [theme](World& world, Instance& self) {
      world.draw_self(self);
      if (globals(world).renk == theme)
        world.draw_sprite("renk_secili", 0, self.x, self.y, self.xscale, self.yscale, 0, kWhite, self.alpha);
    };
  }

  // Back: the backdrop, the animated item and the back button go, the colour buttons stay, lined
  // up off the bank display; the chosen theme is saved.
  ObjectType& back = define_item(w, kBack, kPanelDepth - 1);
  add_fade_in(back, kItemLadder, kLadderAlphas);
  back.press = [](World& world, Instance&) {
    for (const Item& i : {kAnimated, kBackdrop, kBack}) close_item(world, i);
    line_up_colour_buttons(world);
    save_theme(world);
  };

  // The logo closes both pages at any time, saves the theme and opens the redist items.
  ObjectType& logo = w.define("o_kelsu_logo");
  logo.sprite = "kelsu_logo";
  logo.depth = -10;
  logo.press = [](World& world, Instance& self) {
    world.each("o_kelsu_logo", [](Instance& l) { l.set_sprite("kelsu_logo", 0, 1); });
    for (const Item& i : {kAnimated, kSocial, kWeb, kColours, kBackdrop, kClose}) close_item(world, i);
    close_colour_buttons(world);
    close_item(world, kBack);
    save_theme(world);
    self.set_sprite("kelsu_logo_2", 0, 1);
    world.change_all("redist_kapali", "redist_acik", false);
  };

  // The handle that brings the closed panel back: below the panel's place, shown while neither
  // page is open (the backdrop is closed), with the gear of the settings. Pressed, it opens the
  // main page as the screen's start does (the colour buttons left after back close first, so the
  // main page is whole); the fade-ins count from the press.
  ObjectType& handle_closed = w.define(kHandle.closed);
  handle_closed.step = [](World& world, Instance& self) {
    if (world.count(kBackdrop.open) == 0) world.change(self, kHandle.open, false);
  };
  ObjectType& handle = w.define(kHandle.open);
  handle.sprite = "o_ayarlar";
  handle.depth = kPanelDepth - 1;
  handle.step = [](World& world, Instance& self) {
    if (world.count(kBackdrop.open) > 0) world.change(self, kHandle.closed, false);
  };
  handle.press = [](World& world, Instance& self) {
    close_colour_buttons(world);
    for (const Item& i : {kBackdrop, kSocial, kWeb, kColours, kAnimated, kClose}) open_item(world, i);
    world.change(self, kHandle.closed, false);
  };

  for (const char* redist : {"redist_acik", "redist_kapali"}) {
    ObjectType& t = w.define(redist);
    t.sprite = redist;
    t.depth = -10;
  }
}

}  // namespace dk
