// The do-re-mi panel `yazilari_doremi`: the note names over the keys. It enters along its path when
// the screen starts; afterwards only pushes move it (the rhythm controls, the hidden button
// `d3_gizli`), and touching either stopper brings it to rest.

#include "keyboard/parts.h"

namespace dk::keyboard {

namespace {

constexpr const char* kEntryPath = "yol_doremi";  // path number 3: in from the left
constexpr double kEntrySpeed = 5;
constexpr const char* kStoppers[] = {"doremi_durdurucu_ust", "doremi_durdurucu_alt"};

}  // namespace

void register_doremi_panel(World& w) {
  ObjectType& panel = w.define("yazilari_doremi");
  panel.sprite = "yazilari_doremi";
  panel.depth = kDepthPanel;
  panel.create = [](World& world, Instance& self) {
    world.path_start(self, kEntryPath, kEntrySpeed, PathEnd::Stop, true);
    self.alpha = 1;
  };
  for (const char* s : kStoppers) {
    panel.collision.emplace_back(s, [](World& world, Instance& self, Instance&) {
      world.move_grid(self, "000010000", 0, false);
    });
    ObjectType& stopper = w.define(s);
    stopper.sprite = s;
    stopper.depth = kDepthPanel + 1;
  }

  ObjectType& hidden = w.define("d3_gizli");
  hidden.sprite = "d3_gizli";
  hidden.depth = kDepthControl;
  hidden.press = [](World& world, Instance&) {
    world.each("yazilari_doremi", [&](Instance& p) { world.move_grid(p, "000000010", 10, true); });
  };
}

}  // namespace dk::keyboard
