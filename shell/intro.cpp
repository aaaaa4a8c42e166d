#include "shell/shell.h"

namespace dk {

void register_intro(World& /*w*/) {}

}  // namespace dk
