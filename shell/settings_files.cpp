#include "shell/shell.h"

namespace dk {

void register_settings_files(World& /*w*/) {}

}  // namespace dk
