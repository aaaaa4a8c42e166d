#include "shell/shell.h"

namespace dk {

void register_settings_panel(World& /*w*/) {}

}  // namespace dk
