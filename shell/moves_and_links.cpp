#include "shell/shell.h"

namespace dk {

void register_moves_and_links(World& /*w*/) {}

}  // namespace dk
