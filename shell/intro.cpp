// The intro elements: three pictures that fade in one after another, an introduction overlay that
// starts hidden, and a two-form switch that shows and hides it.
#include "common/ladder.h"
#include "shell/shell.h"

namespace dk {

namespace {

// The intro pictures' ladders share these steps (0.7 and 0.8 where other ladders have 0.8, 0.9).
const std::vector<double> kIntroAlphas = {0.2, 0.4, 0.6, 0.7, 0.8, 1};

ObjectType& picture(World& w, const char* name, int depth) { return define_look(w, name, name, depth); }

}  // namespace

void register_intro(World& w) {
  add_fade_in(picture(w, "kotrols", 0), {5, 7, 9, 11, 13, 16}, kIntroAlphas);

  // Its picture advances one frame every 33 1/3 frames, without end.
  ObjectType& welcome = picture(w, "o_welco", 0);
  welcome.create = [](World&, Instance& self) { self.image_speed = 0.03; };
  add_fade_in(welcome, {25, 30, 35, 40, 45, 50}, kIntroAlphas);

  add_fade_in(picture(w, "o_devam_tr", 0), {50, 53, 56, 59, 62, 65}, kIntroAlphas);

  // The overlay lies over the intro pictures and hides itself when created.
  picture(w, "o_tanits", -10).create = [](World&, Instance& self) { self.alpha = 0; };

  // The switch's form is its state: `o_gerisa` while the overlay is hidden, `o_gerisa2` while it
  // shows. Neither form has a creation handler, so a change runs nothing more.
  // The switch takes its touches: lifting the finger that went down on it is no release for what
  // lies under it, so the opening screen's release anywhere does not leave the screen and the
  // overlay stays to be read. Every other release still does.
  ObjectType& hidden = picture(w, "o_gerisa", -11);
  hidden.takes_touch = true;
  hidden.press = [](World& world, Instance& self) {
    world.each("o_tanits", [](Instance& overlay) { overlay.alpha = 1; });
    world.change(self, "o_gerisa2", true);
  };
  ObjectType& shown = picture(w, "o_gerisa2", -11);
  shown.takes_touch = true;
  shown.press = [](World& world, Instance& self) {
    world.each("o_tanits", [](Instance& overlay) { overlay.alpha = 0; });
    world.change(self, "o_gerisa", true);
  };
}

}  // namespace dk
