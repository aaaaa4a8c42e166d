// The rendered assets the program loads: `sounds.txt` names one sound a line (`sounds/NAME.ogg`),
// `sprites.txt` one sprite a line: name, frame width, frame height, frames, origin x, origin y
// (`sprites/NAME.png`, the frames side by side). Blank lines and lines starting with '#' are
// skipped; a sound line may carry more words after the name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets_table.h"

namespace dk::app {

struct AssetIndex {
  std::filesystem::path dir;
  std::vector<std::string> sounds;
  std::vector<std::pair<std::string, SpriteInfo>> sprites;
  std::filesystem::path sound_file(const std::string& name) const { return dir / "sounds" / (name + ".ogg"); }
  std::filesystem::path sprite_file(const std::string& name) const { return dir / "sprites" / (name + ".png"); }
};

// Reads both index files and checks that every file they list is there. On failure `error` names
// the file that is missing or wrong (and its line).
std::optional<AssetIndex> read_asset_index(const std::filesystem::path& dir, std::string& error);

}  // namespace dk::app
