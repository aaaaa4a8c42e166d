#include "shell/shell.h"

namespace dk {

void register_shell(World& /*w*/) {}

}  // namespace dk
