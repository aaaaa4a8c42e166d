#include "shell/screens.h"

namespace dk {

void register_reklamlar(World& w) { add_screen(w, {"reklamlar", {}, nullptr}); }

}  // namespace dk
