// The buttons that move between the screens, the link buttons, the white fades and the end of the
// program behind the closing fade.
//
// A move asked for in a handler happens at the end of the frame; the rest of the handler still
// runs. Where the buttons stand belongs to the screen tables.
#include <algorithm>
#include <cstdio>

#include "common/ladder.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "shell/advertising.h"
#include "shell/links.h"
#include "shell/shell.h"

namespace dk {

namespace {

// Every top-bar button is a 44 x 44 picture named after its type.
constexpr int kButtonDepth = -5;
// The white fades lie over everything drawn on the screen (the screen layer still draws above).
constexpr int kFadeDepth = -1000;
// Frames from a press on `powder` to the end of the program.
constexpr int kCloseFrames = 35;

ObjectType& button(World& w, const char* name) { return define_look(w, name, name, kButtonDepth); }

void move_on_release(World& w, const char* name, const char* screen) {
  button(w, name).release = [screen](World& world, Instance&) { world.goto_room(screen); };
}

void link_on_press(World& w, const char* name, MakerPage page) {
  button(w, name).press = [page](World& world, Instance&) { open_maker_page(world, page); };
}

// A full-screen white rectangle at the fade's own opacity, clamped to 0..1.
void draw_white(World& w, const Instance& self) {
  const double a = std::clamp(self.get("alpha"), 0.0, 1.0);
  w.gfx().rect(0, 0, kScreenW, kScreenH, kWhite, a);
}

}  // namespace

std::string url_encode(std::string_view text) {
  std::string out;
  for (const unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string maker_page_address(const SettingsStore& settings, MakerPage page) {
  switch (page) {
    case MakerPage::Video:
      return settings.config("links.video", "https://www.youtube.com/");
    case MakerPage::Social:
      return settings.config("links.social", "https://www.facebook.com/");
    case MakerPage::Web:
      break;
  }
  return settings.config("links.web", "https://www.example.org/");
}

void open_maker_page(World& w, MakerPage page) { w.services().open_url(maker_page_address(w.settings(), page)); }

std::string store_page_address(const SettingsStore& settings) {
  const std::string base = settings.config("store.url", "https://play.google.com/store/apps/details");
  const std::string id = settings.config("store.id", "org.example.organ");
  const std::string hl = settings.config("store.hl", "tr");
  const char joint = base.find('?') == std::string::npos ? '?' : '&';
  return base + joint + "id=" + url_encode(id) + "&hl=" + url_encode(hl);
}

void register_moves_and_links(World& w) {
  // A release anywhere on its screen, also on another button: the banner, then the keyboard.
  // Without a picture it takes no touch of its own.
  w.define("oyunu_Ac").release_anywhere = [](World& world, Instance& self) {
    world.create("obj_agregar_banner", self.x, self.y);
    world.goto_room("room0");
  };

  // Moves on release: a touch that starts on the button and ends elsewhere does nothing.
  move_on_release(w, "ops_geri", "room0");
  move_on_release(w, "oo_geriy", "acilis");
  move_on_release(w, "o_yardim_iste", "yardim_alani");

  // Moves on press that silence every sound first.
  button(w, "o_ilitism").press = [](World& world, Instance&) {
    show_interstitial_if_ready(world);
    world.sound().stop_all();
    world.goto_room("yardim_alani");
  };
  button(w, "cikis_ac").press = [](World& world, Instance&) {
    world.sound().stop_all();
    world.goto_room("reklamlar");
  };

  // The closing fade; the program ends 35 frames after the latest press.
  ObjectType& powder = button(w, "powder");
  powder.press = [](World& world, Instance& self) {
    world.create("bolumkapanis", self.x, self.y);
    self.set_alarm(0, kCloseFrames);
  };
  powder.alarm[0] = [](World& world, Instance&) { world.end_app(); };

  link_on_press(w, "o_youtb", MakerPage::Video);
  link_on_press(w, "faceye", MakerPage::Social);
  link_on_press(w, "webe", MakerPage::Web);

  // Opening white fade: clears from white in 20 frames and stays, drawing nothing visible.
  ObjectType& opening = w.define("bolumacilis");
  opening.depth = kFadeDepth;
  opening.create = [](World&, Instance& self) { self.var("alpha") = 1; };
  opening.step = [](World&, Instance& self) {
    if (self.get("alpha") > 0) self.var("alpha") -= 0.05;
  };
  opening.draw = draw_white;

  // Closing white fade: from 0.2 up to opaque after 27 steps. The farewell placeholders turn into
  // their screen-layer picture, which shows above the white.
  ObjectType& closing = w.define("bolumkapanis");
  closing.depth = kFadeDepth;
  closing.create = [](World& world, Instance& self) {
    self.var("alpha") = 0.2;
    world.change_all("o_gorusmek_uzere_acma", "o_gosmek", true);
  };
  closing.step = [](World&, Instance& self) { self.var("alpha") += 0.03; };
  closing.draw = draw_white;

  // A placeholder without code or picture; the farewell picture's behaviour is a decoration's.
  w.define("o_gorusmek_uzere_acma");
  w.define("o_gosmek");
}

}  // namespace dk
