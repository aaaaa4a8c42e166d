#include "shell/screens.h"

namespace dk {

void register_screens(World& w) { w.add_room({"room0", {}, nullptr}); }

}  // namespace dk
