// The exit screen: the title (its controller) and the background birds; the title creates the rest
// on its timeline at fixed places.
#include "platform/world.h"
#include "shell/screens.h"

namespace dk {

void register_reklamlar(World& w) {
  add_screen(w, {"reklamlar",
                 {
                     {"o_arka_kuslar", 0, 0},
                     // Origin centre, 420 x 70: clear of the bird at (670, 210) and the buttons.
                     {"o_piano_tr", 400, 135},
                 },
                 nullptr});
}

}  // namespace dk
