// The asset index reader on any file text, as sounds.txt and as sprites.txt: it reads or names a
// line, and what it reads is finite, in its range, and has no name twice.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "app/asset_index.h"
#include "app/echo.h"

namespace {

// A refusal names the file (quoted) and the line, and repeats at most one name: two echoes.
bool named_line(const std::string& error, const char* file) {
  return error.rfind("'" + std::string(file) + "' line ", 0) == 0 && error.size() <= 2 * dk::app::kEchoMaxBytes + 200;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  dk::app::AssetIndex sounds;
  if (dk::app::parse_sound_index(text, "sounds.txt", sounds, error)) {
    if (sounds.sound_seconds.size() != sounds.sounds.size()) std::abort();
    for (const auto& [name, seconds] : sounds.sound_seconds)
      if (name.empty() || !std::isfinite(seconds) || seconds < 0 || seconds > dk::app::kMaxSoundSeconds) std::abort();
  } else if (!named_line(error, "sounds.txt")) {
    std::abort();
  }
  dk::app::AssetIndex sprites;
  error.clear();
  if (dk::app::parse_sprite_index(text, "sprites.txt", sprites, error)) {
    std::set<std::string> names;
    for (const auto& [name, s] : sprites.sprites) {
      if (!names.insert(name).second) std::abort();
      if (s.w <= 0 || s.h <= 0 || s.frames <= 0 || !std::isfinite(s.ox) || !std::isfinite(s.oy)) std::abort();
      // The sheet of frames fits its bound, so that no size multiplied later overflows.
      constexpr long long side = dk::app::kMaxSheetSide;
      if (static_cast<long long>(s.w) * s.frames > side || s.h > side || std::abs(s.ox) > side || std::abs(s.oy) > side)
        std::abort();
    }
  } else if (!named_line(error, "sprites.txt")) {
    std::abort();
  }
  return 0;
}
