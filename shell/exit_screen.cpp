// The exit screen: it promotes another app of the maker before the program ends.
//
// The title `o_piano_tr` is the controller: its creation removes the banner and starts a timeline
// on its alarms that creates the other items one after another, each popping in by scale over 10
// frames. Captions are pictures in Turkish (`dil` 0) or English (`dil` 1); every item's creation
// sets Turkish again, frame 170 turns English, shift and control switch at any time and R starts the
// screen over. The download button opens the store page and ends the program; the no button ends it.
//
// Only hardware keys reach shift and control here: the keyboard's touch keys belong to its key
// controller, which is not on this screen.
#include <iterator>

#include "common/globals.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "shell/links.h"
#include "shell/shell.h"

namespace dk {

namespace {

constexpr int kPopFrames = 10;
constexpr int kKeyR = key::kA + ('R' - 'A');  // 82

struct Item {
  const char* type;
  int depth;
  const char* turkish;  // the picture while `dil` is 0 (also the type's own picture)
  const char* english;  // the picture while `dil` is 1; null for an item with one picture
};

// Every item but the background birds, the controller first.
constexpr Item kItems[] = {
    {"o_piano_tr", -1, "piano_tr", "piano_ing"}, {"o_kus", 1, "o_kus", nullptr},
    {"o_indir", 1, "indir_tr", "indir_ing"},      {"o_hayir", 1, "hayir_tr", "hayir_ing"},
    {"o_org", -4, "org_tr", "org_ing"},           {"o_hadi", -4, "hadi_tr", "hadi_ing"},
    {"o_ucretsiz", -4, "ucretsiz_tr", "ucretsiz_ing"}, {"o_oyna", -4, "oyna_tr", "oyna_ing"},
    {"o_yuv", -4, "o_yuv", nullptr},
};

// Pop-in: from scale 0, growing by 0.1 a frame until alarm 0 settles it at exactly 1.
void pop_in_start(Instance& self) {
  self.xscale = self.yscale = 0;
  self.var("saydam") = 0;
  self.set_alarm(0, kPopFrames);
}

void pop_in_step(Instance& self) {
  if (self.get("saydam") == 0) {
    self.xscale += 0.1;
    self.yscale += 0.1;
  } else {
    self.xscale = self.yscale = 1;
  }
}

void settle(Instance& self) { self.var("saydam") = 1; }

void picture_by_language(World& w, Instance& self, const Item& item) {
  if (!item.english) return;
  const int dil = globals(w).dil;
  if (dil == 0) self.set_sprite(item.turkish);
  if (dil == 1) self.set_sprite(item.english);
}

// The controller's timeline: alarm k fires kTimeline[k] frames after the screen starts. Alarm 0 is
// the title's own pop-in, which also brings the bird.
constexpr int kTimeline[] = {10, 20, 30, 40, 50, 60, 70, 170};

}  // namespace

void register_exit_screen(World& w) {
  for (const Item& item : kItems) {
    ObjectType& t = w.define(item.type);
    t.sprite = item.turkish;
    t.depth = item.depth;
    t.create = [depth = item.depth](World& world, Instance& self) {
      self.depth = depth;
      pop_in_start(self);
      globals(world).dil = 0;
    };
    t.alarm[0] = [](World&, Instance& self) { settle(self); };
    t.step = [item](World& world, Instance& self) {
      pop_in_step(self);
      picture_by_language(world, self, item);
    };
  }

  // The ornament turns clockwise by 6 degrees a frame, also while it pops in.
  ObjectType& ornament = w.type("o_yuv");
  ornament.step = [](World&, Instance& self) {
    pop_in_step(self);
    self.angle -= 6;
  };

  // The organ title starts the song once, not looping; nothing on this screen stops it.
  ObjectType& organ = w.type("o_org");
  organ.create = [inner = organ.create](World& world, Instance& self) {
    inner(world, self);
    world.sound().play("sarki", 0, false);
  };

  w.type("o_indir").press = [](World& world, Instance&) {
    world.services().open_url(store_page_address(world.settings()));
    world.end_app();
  };
  w.type("o_hayir").press = [](World& world, Instance&) { world.end_app(); };

  // The controller: its own pop-in on alarm 0 shares frame 10 with the bird.
  ObjectType& title = w.type("o_piano_tr");
  title.create = [](World& world, Instance& self) {
    self.depth = -1;
    pop_in_start(self);
    for (int k = 1; k < static_cast<int>(std::size(kTimeline)); ++k) self.set_alarm(k, kTimeline[k]);
    globals(world).dil = 0;
    world.services().banner_remove();
  };
  title.alarm[0] = [](World& world, Instance& self) {
    settle(self);
    world.create("o_kus", 670, 210);
  };
  title.alarm[1] = [](World& world, Instance&) { world.create("o_indir", 680, 350); };
  title.alarm[2] = [](World& world, Instance&) { world.create("o_hayir", 690, 410); };
  title.alarm[3] = [](World& world, Instance& self) {
    world.create("o_org", 300, 230);
    world.create("bolumacilis", self.x, self.y);
  };
  title.alarm[4] = [](World& world, Instance&) { world.create("o_hadi", 320, 400); };
  title.alarm[5] = [](World& world, Instance&) { world.create("o_ucretsiz", 450, 425); };
  title.alarm[6] = [](World& world, Instance&) {
    world.create("o_oyna", 200, 65);
    world.create("o_yuv", 35, 80);
  };
  title.alarm[7] = [](World& world, Instance& self) {
    world.create("bolumacilis", self.x, self.y);
    globals(world).dil = 1;
  };
  title.key_down[kKeyR] = [](World& world, Instance&) { world.restart_room(); };
  title.key_down[key::kShift] = [](World& world, Instance&) { globals(world).dil = 1; };
  title.key_down[key::kControl] = [](World& world, Instance&) { globals(world).dil = 0; };

  // Background birds: fade in by 0.1 a frame until alarm 0 holds them at exactly 1 (drawing
  // clamps the alpha, so they show fully opaque from the 10th frame on).
  ObjectType& birds = w.define("o_arka_kuslar");
  birds.sprite = "o_arka_kuslar";
  birds.depth = 10;
  birds.create = [](World& world, Instance& self) {
    self.depth = 10;
    self.alpha = 0;
    self.var("saydam") = 0;
    self.set_alarm(0, 50);
    globals(world).dil = 0;
  };
  birds.alarm[0] = [](World&, Instance& self) { settle(self); };
  birds.step = [](World&, Instance& self) {
    if (self.get("saydam") == 0)
      self.alpha += 0.1;
    else
      self.alpha = 1;
  };
}

}  // namespace dk
