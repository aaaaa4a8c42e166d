// The rendered assets the program loads. `sounds.txt` lists one sound a line: its name and its
// length in seconds (`sounds/NAME.ogg`); `sprites.txt` one sprite a line: name, frame width, frame
// height, frames, origin x, origin y (`sprites/NAME.png`, the frames side by side). Blank lines and
// lines starting with '#' are skipped. The index is strict, since the program trusts it: every
// number finite and in its range (sizes and frame counts whole and above 0, a sheet of frames at
// most kMaxSheetSide on a side, origins within kMaxSheetSide of the frame's corner, lengths 0 to
// kMaxSoundSeconds), no name twice, and names that are plain file names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets_table.h"

namespace dk::app {

// The largest side of a picture sheet (all of a sprite's frames side by side).
inline constexpr int kMaxSheetSide = 16384;
// The longest sound: an hour.
inline constexpr double kMaxSoundSeconds = 3600;

struct AssetIndex {
  std::filesystem::path dir;
  std::vector<std::string> sounds;                      // in the order of the index
  std::unordered_map<std::string, double> sound_seconds;  // each sound's length
  std::vector<std::pair<std::string, SpriteInfo>> sprites;
  std::filesystem::path sound_file(const std::string& name) const { return dir / "sounds" / (name + ".ogg"); }
  std::filesystem::path sprite_file(const std::string& name) const { return dir / "sprites" / (name + ".png"); }
};

// The lines of one index file's text into `idx`; `file` names the file in the error, which gives
// the line and what is wrong with it. Looks at no file.
bool parse_sound_index(std::string_view text, const std::string& file, AssetIndex& idx, std::string& error);
bool parse_sprite_index(std::string_view text, const std::string& file, AssetIndex& idx, std::string& error);

// Reads both index files and checks that every file they list is there. On failure `error` names
// the file that is missing or wrong (and its line).
std::optional<AssetIndex> read_asset_index(const std::filesystem::path& dir, std::string& error);

// The names the program uses that the index lacks, as one message ("" when none is missing).
std::string missing_assets(const AssetIndex& idx, const std::vector<std::string>& sounds,
                           const std::vector<std::string>& sprites);

}  // namespace dk::app
