#include "shell/screens.h"

namespace dk {

void register_room0(World& w) { add_screen(w, {"room0", {}, nullptr}); }

}  // namespace dk
