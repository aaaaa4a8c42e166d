#include <cmath>
#include <string>
#include <vector>

#include "common/ladder.h"
#include "shell/shell.h"
#include "shell/touch_point.h"

namespace dk {

namespace {

constexpr const char* kEdge = "kenar_cizgisi";
constexpr const char* kUp = "000000010";
constexpr const char* kLeft = "000100000";

// Depths: drifters and sparkles lie behind the controls, lights over the displays they light.
constexpr int kBehind = 10;
constexpr int kLight = -5;

const std::vector<double> kStandardAlphas{0.2, 0.4, 0.6, 0.8, 0.9, 1};

// The text's way in, a path of the asset catalogue laid from its own position.
const char* const kTextPath = "yol_yazilar2";

ObjectType& define_picture(World& w, const char* name, int depth, const char* sprite = nullptr) {
  return define_look(w, name, sprite ? sprite : name, depth);
}

void back_to_start(Instance& self) {
  self.x = self.xstart;
  self.y = self.ystart;
}

// One step of a sparkle's ladder: at `frames` (one value, or one of two drawn at creation) the
// alpha becomes `alpha`.
struct Rung {
  std::vector<int> frames;
  double alpha;
};

// A sparkle that rises by itself in its step, by an amount drawn anew every frame; its ladder is
// armed at creation (alarms 0 ..), and its last alarm runs `last`.
void define_rising_sparkle(World& w, const char* name, std::vector<double> rise, std::vector<Rung> ladder,
                           std::vector<int> last_frames, Handler last, bool set_alpha_at_creation,
                           double alpha_at_creation, bool back_on_edge) {
  ObjectType& t = define_picture(w, name, kBehind);
  const int last_alarm = static_cast<int>(ladder.size());
  t.create = [ladder, last_frames, last_alarm, set_alpha_at_creation, alpha_at_creation](World& world,
                                                                                         Instance& self) {
    if (set_alpha_at_creation) self.alpha = alpha_at_creation;
    for (std::size_t k = 0; k < ladder.size(); ++k) self.set_alarm(static_cast<int>(k), world.choose(ladder[k].frames));
    self.set_alarm(last_alarm, world.choose(last_frames));
  };
  for (std::size_t k = 0; k < ladder.size(); ++k) {
    const double a = ladder[k].alpha;
    t.alarm[k] = [a](World&, Instance& self) { self.alpha = a; };
  }
  t.alarm[last_alarm] = std::move(last);
  t.step = [rise](World& world, Instance& self) { self.y -= world.choose(rise); };
  t.outside = [](World&, Instance& self) { back_to_start(self); };
  if (back_on_edge) t.collision.emplace_back(kEdge, [](World&, Instance& self, Instance&) { back_to_start(self); });
}

}  // namespace

void register_decorations(World& w) {
  // ---- drifters: cross their stretch again and again ----
  for (const auto& [name, grid] : {std::pair{"o_ef1", kUp}, std::pair{"o_ef3", kLeft}}) {
    ObjectType& t = define_picture(w, name, kBehind);
    const std::string g = grid;
    t.create = [g](World& world, Instance& self) { world.move_grid(self, g, 0.3, false); };
    t.outside = [](World&, Instance& self) { back_to_start(self); };
  }

  // ---- one-way movers ----
  define_picture(w, "o_efekt1", -50).create = [](World&, Instance& self) {
    self.hspeed = 30;
    self.depth = -50;
  };
  // Heads for where the last touch was at its creation and keeps going past it.
  define_picture(w, "buu", kBehind).create = [](World& world, Instance& self) {
    self.set_motion(direction_to(self.x, self.y, world.input().point_x(), world.input().point_y()), 10);
  };

  // ---- fading pictures ----
  ObjectType& cd = define_picture(w, "o_cd", kBehind);
  cd.create = [](World&, Instance& self) { self.image_speed = 0; };
  add_fade_in(cd, {30, 32, 34, 36, 38, 40}, kStandardAlphas);

  add_fade_in(define_picture(w, "o_ekran2", kLight), {30, 32, 34, 36, 38}, {0.2, 0.4, 0.6, 0.8, 1});
  add_fade_in(define_picture(w, "diyez_isik", kLight), {2, 4, 6, 8, 10, 12}, kStandardAlphas);

  // Fades in, fades half out, and at frame 48 becomes the steady screen light, which fades in anew.
  ObjectType& screen_light = define_picture(w, "o_ekran_isik", kLight);
  screen_light.create = [](World&, Instance& self) { self.set_alarm(9, 48); };
  add_fade_in(screen_light, {30, 32, 34, 36, 38, 40, 42, 44, 46}, {0.2, 0.4, 0.6, 0.8, 0.9, 1, 0.8, 0.5, 0.2});
  screen_light.alarm[9] = [](World& world, Instance& self) { world.change(self, "o_ekran2", true); };

  // ---- sparkles ----
  // The pair o_pirilti_1 / o_pirilti_2 runs once: after 85 frames the sparkle becomes o_pirilti_2,
  // 45 frames later o_pirilti_1 again without its creation, and then stays so, rising at 0.4.
  ObjectType& p1 = define_picture(w, "o_pirilti_1", kBehind);
  p1.create = [](World& world, Instance& self) {
    world.move_grid(self, kUp, 0.3, false);
    self.set_alarm(0, 85);
  };
  p1.alarm[0] = [](World& world, Instance& self) { world.change(self, "o_pirilti_2", true); };
  p1.outside = [](World&, Instance& self) { back_to_start(self); };

  ObjectType& p2 = define_picture(w, "o_pirilti_2", kBehind);
  const std::vector<std::pair<int, double>> p2_ladder{{10, 0.2}, {15, 0.3}, {20, 0.4}, {25, 0.5},
                                                      {30, 0.6}, {35, 0.7}, {40, 0.3}};
  p2.create = [p2_ladder](World& world, Instance& self) {
    world.move_grid(self, kUp, 0.4, false);
    for (std::size_t k = 0; k < p2_ladder.size(); ++k) self.set_alarm(static_cast<int>(k), p2_ladder[k].first);
    self.set_alarm(static_cast<int>(p2_ladder.size()), 45);
  };
  for (std::size_t k = 0; k < p2_ladder.size(); ++k) {
    const double a = p2_ladder[k].second;
    p2.alarm[k] = [a](World&, Instance& self) { self.alpha = a; };
  }
  p2.alarm[p2_ladder.size()] = [](World& world, Instance& self) { world.change(self, "o_pirilti_1", false); };
  p2.outside = [](World&, Instance& self) { back_to_start(self); };

  // Runs its ladder once; once invisible it is removed, since nothing shows or reads it any more.
  define_rising_sparkle(
      w, "o_pirilti1", {0.2, 0.4, 0.6},
      {{{5}, 1}, {{10}, 0.7}, {{15}, 0.5}, {{20, 30}, 0.4}, {{35}, 0.3}, {{40}, 0.2}, {{45}, 0.1}}, {50, 60},
      [](World& world, Instance& self) {
        self.alpha = 0;
        world.destroy(self);
      },
      false, 1, true);

  // o_pirilti3 and o_pirilti4 alternate without end: 70 frames fading in, 70 fading out.
  define_rising_sparkle(
      w, "o_pirilti3", {0.2, 0.1},
      {{{5}, 0.1}, {{10}, 0.3}, {{15, 20}, 0.5}, {{25}, 0.6}, {{30}, 0.7}, {{35}, 0.8}, {{40}, 0.9}, {{50, 60}, 1}},
      {70}, [](World& world, Instance& self) { world.change(self, "o_pirilti4", true); }, true, 0, false);
  define_rising_sparkle(
      w, "o_pirilti4", {0.1, 0.08},
      {{{5}, 0.8}, {{10}, 0.7}, {{15, 20}, 0.6}, {{25}, 0.5}, {{30}, 0.4}, {{35}, 0.3}, {{40}, 0.2}, {{50, 60}, 0.1}},
      {70}, [](World& world, Instance& self) { world.change(self, "o_pirilti3", true); }, true, 1, true);

  // ---- knobs ----
  // Points at the finger, and so does every tek_2, each from its own position.
  define_picture(w, "object23", kBehind).hold = [](World& world, Instance& self) {
    const Point p = touch_point_on(world, self);
    self.angle = direction_to(self.x, self.y, p.x, p.y);
    world.each("tek_2", [&](Instance& t) { t.angle = direction_to(t.x, t.y, p.x, p.y); });
  };
  define_picture(w, "tek_2", kBehind);
  // Turns clockwise, a full turn in 72 held frames.
  define_picture(w, "object30", kBehind).hold = [](World&, Instance& self) { self.angle -= 5; };

  // ---- others ----
  // Rises along its path, 5 pixels a frame, and stops at the path's end.
  define_picture(w, "yazilar2", kLight).create = [](World& world, Instance& self) {
    self.alpha = 1;
    world.path_start(self, kTextPath, 5, PathEnd::Stop, true);
  };

  // Hides for 200 frames from the last press on it.
  ObjectType& hide = define_picture(w, "reklamis", kBehind);
  hide.press = [](World&, Instance& self) {
    self.alpha = 0;
    self.set_alarm(0, 200);
  };
  hide.alarm[0] = [](World&, Instance& self) { self.alpha = 1; };

  // Drawn on the screen layer only, over everything (also over the closing white fade); it has no
  // picture of its own, so nothing draws it in the ordinary drawing.
  ObjectType& farewell = w.define("o_gosmek");
  farewell.draw_gui = [](World& world, Instance& self) {
    world.draw_sprite("o_gosmek", self.image_index, self.x, self.y);
  };
}

}  // namespace dk
