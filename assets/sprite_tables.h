// The parts of the sprite table, one per area of the program.
#pragma once

#include <vector>

#include "assets/sprite_looks.h"

namespace dk {

void add_keyboard_sprites(std::vector<SpriteDef>& out);
void add_rhythm_sprites(std::vector<SpriteDef>& out);
void add_shell_sprites(std::vector<SpriteDef>& out);

}  // namespace dk
