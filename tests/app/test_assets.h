// A small assets folder for tests: tones, plain-coloured sprite strips and the two index files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace dk::test {

struct ToneAsset {
  std::string name;
  double hz = 440;
  double seconds = 1;
};

struct SpriteAsset {
  std::string name;
  int w = 10, h = 10, frames = 1;
  double ox = 0, oy = 0;
  unsigned rgb = 0xffffff;  // every frame one colour
  std::vector<unsigned> frame_rgb = {};  // or a colour per frame
};

// Writes `dir/sounds/NAME.ogg`, `dir/sprites/NAME.png`, `dir/sounds.txt` (with the lengths) and
// `dir/sprites.txt`.
void write_assets(const std::filesystem::path& dir, const std::vector<ToneAsset>& sounds,
                  const std::vector<SpriteAsset>& sprites);


}  // namespace dk::test
