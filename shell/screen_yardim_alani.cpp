#include "shell/screens.h"

namespace dk {

void register_yardim_alani(World& w) { add_screen(w, {"yardim_alani", {}, nullptr}); }

}  // namespace dk
