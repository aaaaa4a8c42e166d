// The two settings files: the colour theme number ("Settings.ini") and the tutorial flag
// ("Settingsx.ini"), each one real number under section "Score", key "Score2".
//
// Each access is complete in itself (open, read or write, close). A file, section or key that is
// absent, or a value that is not a number, loads as 0; any number loads as it is, in or out of the
// range the program itself writes. A save that fails keeps the value in memory and the old file
// whole; the next save writes it again.
#pragma once

#include "platform/world.h"

namespace dk {

inline constexpr const char* kThemeFile = "Settings.ini";
inline constexpr const char* kTutorialFile = "Settingsx.ini";
inline constexpr const char* kSettingsSection = "Score";
inline constexpr const char* kSettingsKey = "Score2";

void load_theme(World& w);          // renk from "Settings.ini"
bool save_theme(World& w);          // the current renk to "Settings.ini"
void load_tutorial_flag(World& w);  // yok from "Settingsx.ini"
bool save_tutorial_flag(World& w);  // the current yok to "Settingsx.ini"

}  // namespace dk
