#include "shell/screens.h"

namespace dk {

void register_bahln(World& w) { add_screen(w, {"bahln", {}, nullptr}); }

}  // namespace dk
