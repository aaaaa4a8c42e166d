#include "shell/shell.h"

namespace dk {

void register_advertising(World& /*w*/) {}

}  // namespace dk
