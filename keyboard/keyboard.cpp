#include "keyboard/keyboard.h"

namespace dk {

void register_keyboard(World& /*w*/) {}

}  // namespace dk
