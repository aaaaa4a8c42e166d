#include "shell/shell.h"

namespace dk {

void register_decorations(World& /*w*/) {}

}  // namespace dk
