#include "shell/shell.h"

namespace dk {

void register_exit_screen(World& /*w*/) {}

}  // namespace dk
