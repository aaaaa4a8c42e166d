#include "shell/shell.h"

namespace dk {

void register_tutorial(World& /*w*/) {}

}  // namespace dk
