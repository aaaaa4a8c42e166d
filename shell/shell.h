// Registers the object types of the application shell with the world.
#pragma once

#include "platform/world_fwd.h"

namespace dk {

void register_shell(World& w);

// The shell's families of objects, one file each.
void register_moves_and_links(World& w);  // screens' moves, links, white fades
void register_advertising(World& w);      // advertising set-up objects
void register_exit_screen(World& w);      // the exit screen's controller and items
void register_intro(World& w);            // intro screen elements
void register_settings_files(World& w);   // objects that load and save the two settings files
void register_settings_panel(World& w);   // settings panel and colour page
void register_theme_skins(World& w);      // theme skins
void register_tutorial(World& w);         // tutorial chain, tips and hints
void register_decorations(World& w);      // decorations

}  // namespace dk
