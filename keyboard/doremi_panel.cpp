// The do-re-mi panel `yazilari_doremi`: the note names over the keys. It enters along its path when
// the screen starts; afterwards only pushes move it (the rhythm controls, the hidden button
// `d3_gizli`), and touching either stopper brings it to rest.
//
// Pushes add up without bound (a held stop button adds 5 a frame, a slot press 10), and a fast
// panel would jump over a stopper between two frames, where no overlap is ever seen. So the
// panel's own end step, after the frame's motion and collisions, also checks the way it went: a
// move that reaches or passes a stopper ends at the first point of contact (a pixel of overlap,
// so the collision keeps it at rest there), and the panel rests. Its travel is thus bounded by the
// stoppers whatever the pushes.

#include "keyboard/parts.h"

namespace dk::keyboard {

namespace {

constexpr const char* kEntryPath = "yol_doremi";  // path number 3: in from the left
constexpr double kEntrySpeed = 5;
constexpr const char* kStoppers[] = {"doremi_durdurucu_ust", "doremi_durdurucu_alt"};
constexpr double kContact = 1;  // how far the panel reaches into a stopper it comes to rest on

void rest(World& w, Instance& panel) { w.move_grid(panel, "000010000", 0, false); }

// Cuts the frame's vertical move, from the position the last frame left (`from_y`), at the first
// contact with every stopper in its way.
void stop_at_stoppers(World& w, Instance& self, double from_y) {
  const Box end = w.box(self);
  if (!end.valid) return;
  // The middle of the panel's box where the frame's move began: which side of it a stopper lies.
  const double start_middle = (end.t + end.b) / 2 + from_y - self.y;
  for (const char* s : kStoppers)
    w.each(s, [&](Instance& stopper) {
      const Box b = w.box(stopper);
      const Box now = w.box(self);
      if (!b.valid || b.r <= now.l || now.r <= b.l) return;  // not in the panel's column
      if ((b.t + b.b) / 2 < start_middle) {
        // Above the panel: its top may reach no higher than a pixel into the stopper.
        const double limit = b.b - kContact;
        if (now.t < limit) {
          self.y += limit - now.t;
          rest(w, self);
        }
      } else {
        // Below: its bottom may reach no lower than a pixel into the stopper.
        const double limit = b.t + kContact;
        if (now.b > limit) {
          self.y -= now.b - limit;
          rest(w, self);
        }
      }
    });
}

}  // namespace

void register_doremi_panel(World& w) {
  ObjectType& panel = w.define("yazilari_doremi");
  panel.sprite = "yazilari_doremi";
  panel.depth = kDepthPanel;
  panel.create = [](World& world, Instance& self) {
    world.path_start(self, kEntryPath, kEntrySpeed, PathEnd::Stop, true);
    self.alpha = 1;
    self.var("y_before") = self.y;
  };
  for (const char* s : kStoppers) {
    panel.collision.emplace_back(s, [](World& world, Instance& self, Instance&) { rest(world, self); });
    ObjectType& stopper = w.define(s);
    stopper.sprite = s;
    stopper.depth = kDepthPanel + 1;
  }
  panel.end_step = [](World& world, Instance& self) {
    stop_at_stoppers(world, self, self.get("y_before", self.y));
    self.var("y_before") = self.y;
  };

  ObjectType& hidden = w.define("d3_gizli");
  hidden.sprite = "d3_gizli";
  hidden.depth = kDepthControl;
  hidden.press = [](World& world, Instance&) {
    world.each("yazilari_doremi", [&](Instance& p) { world.move_grid(p, "000000010", 10, true); });
  };
}

}  // namespace dk::keyboard
