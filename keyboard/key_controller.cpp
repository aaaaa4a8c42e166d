// The key controller `o_ses_kontrol`: twelve note touch keys along the bottom edge and six bend
// touch keys in a column on the left, each a virtual key of the 800 x 480 space, with their
// pictures and the pressed picture of a note key in the frame its code goes down.

#include <array>
#include <string>

#include "keyboard/parts.h"
#include "keyboard/touch_keys.h"
#include "platform/renderer.h"

namespace dk::keyboard {

namespace {

// The order in which the pressed picture is tested: high sol down to low do.
constexpr std::array<int, 12> kPressedOrder = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// The eighteen handles of the registered keys, in registration order.
struct Handles {
  std::array<int, 18> keys{};
};

}  // namespace

void register_key_controller(World& w) {
  ObjectType& t = w.define("o_ses_kontrol");
  t.depth = kDepthKeys;

  t.create = [](World& world, Instance& self) {
    self.var("gui_width") = kScreenW;
    self.var("gui_height") = kScreenH;
    world.gfx().set_gui_size(kScreenW, kScreenH);
    Handles& h = world.ext<Handles>();
    std::size_t n = 0;
    for (const TouchKey& k : kNoteKeys) h.keys[n++] = world.input().add_vkey(k.x, k.y, k.w, k.h, k.code);
    for (const TouchKey& k : kBendKeys) h.keys[n++] = world.input().add_vkey(k.x, k.y, k.w, k.h, k.code);
  };

  t.destroy = [](World& world, Instance&) {
    Handles& h = world.ext<Handles>();
    for (int& k : h.keys) {
      world.input().remove_vkey(k);
      k = 0;
    }
  };

  // Drawn in the screen's ordinary drawing, at the coordinates of the virtual keys: the faces, the
  // overlay on all but high sol, and the pressed picture of a key whose code went down this frame.
  t.draw = [](World& world, Instance& self) {
    static const std::string face = "aaabb12", bend = "ss", overlay = "bosluta", pressed = "basik_tus";
    world.gfx().set_gui_size(static_cast<int>(self.get("gui_width")), static_cast<int>(self.get("gui_height")));
    const double f = self.image_index;
    for (const TouchKey& k : kNoteKeys) world.draw_sprite(face, f, k.x, k.y);
    for (const TouchKey& k : kBendKeys) world.draw_sprite(bend, f, k.x, k.y);
    for (std::size_t i = 0; i + 1 < kNoteKeys.size(); ++i) world.draw_sprite(overlay, f, kNoteKeys[i].x, kNoteKeys[i].y);
    for (int i : kPressedOrder)
      if (world.input().pressed(kNoteKeys[i].code)) world.draw_sprite(pressed, f, kNoteKeys[i].x, kNoteKeys[i].y);
  };
}

}  // namespace dk::keyboard
