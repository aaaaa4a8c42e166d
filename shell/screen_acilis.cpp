#include "shell/screens.h"

namespace dk {

void register_acilis(World& w) { add_screen(w, {"acilis", {}, nullptr}); }

}  // namespace dk
