#include "shell/shell.h"

namespace dk {

void register_theme_skins(World& /*w*/) {}

}  // namespace dk
