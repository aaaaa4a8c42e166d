// The advertising set-up on the platform's advertising service: starting the service, the banner
// held at the top centre of the display, interstitial loads and shows, and the screen layer's size.
//
// None of these objects has a picture or a touch handler; each acts when it is created, two of
// them every frame after.
#include "shell/advertising.h"

#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/shell.h"

namespace dk {

namespace {

// Size type 1 of the service's numbering of banner sizes.
constexpr int kBannerSize = 1;

// The unit identifiers are settings ("ads.banner_unit", "ads.start_unit" in "dokun.ini"); the local
// service accepts any text.
std::string banner_unit(World& w) { return w.settings().config("ads.banner_unit", "dokun-banner"); }
std::string start_unit(World& w) { return w.settings().config("ads.start_unit", "dokun-start"); }

double centred_x(Services& s) { return s.display_w() / 2.0 - s.banner_width() / 2.0; }

}  // namespace

void show_interstitial_if_ready(World& w) {
  if (w.services().interstitial_status() == "Ready") w.services().interstitial_show();
}

void register_advertising(World& w) {
  // Stands first on the first screen, before any other call of the service.
  w.define("oControl_Init_Create").create = [](World& world, Instance&) {
    world.services().ads_start(start_unit(world));
  };

  // Adds the banner at the bottom centre, then holds it at the top centre in every begin step.
  // It lives on across screens (it is created on the intro just before the move to the keyboard);
  // the service shows one banner, so a newer holder replaces an older one.
  ObjectType& banner = w.define("obj_agregar_banner");
  banner.create = [](World& world, Instance& self) {
    world.each("obj_agregar_banner", [&](Instance& other) {
      if (&other != &self) world.destroy(other);
    });
    self.persistent = true;
    Services& s = world.services();
    self.var("posx") = centred_x(s);
    self.var("posy") = s.display_h() - s.banner_height();
    s.banner_add(banner_unit(world), kBannerSize, self.get("posx"), self.get("posy"));
    // The service knows the banner's size only once it shows: place it again with the real size,
    // so its bottom edge lies on the display's bottom edge.
    self.var("posx") = centred_x(s);
    self.var("posy") = s.display_h() - s.banner_height();
    s.banner_move(self.get("posx"), self.get("posy"));
  };
  banner.begin_step = [](World& world, Instance& self) {
    Services& s = world.services();
    self.var("posx") = centred_x(s);
    s.banner_move(self.get("posx"), 0);
  };

  w.define("obj_carga_insterstitial").create = [](World& world, Instance&) { world.services().interstitial_load(); };

  w.define("obj_mostral_insterstitial").create = [](World& world, Instance&) { show_interstitial_if_ready(world); };

  // Keeps screen-layer drawing and the virtual keys in the 800 x 480 space whatever the display.
  ObjectType& screen = w.define("obj_control_pantalla");
  screen.create = [](World&, Instance& self) {
    self.var("gui_width") = kScreenW;
    self.var("gui_height") = kScreenH;
  };
  screen.draw = [](World& world, Instance& self) {
    world.gfx().set_gui_size(static_cast<int>(self.get("gui_width")), static_cast<int>(self.get("gui_height")));
  };
}

}  // namespace dk
