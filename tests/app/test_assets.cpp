#include "tests/app/test_assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

#include "tests/openal/tone.h"

namespace dk::test {

namespace fs = std::filesystem;

void write_assets(const fs::path& dir, const std::vector<ToneAsset>& sounds, const std::vector<SpriteAsset>& sprites) {
  fs::create_directories(dir / "sounds");
  fs::create_directories(dir / "sprites");
  std::ofstream sound_index(dir / "sounds.txt");
  for (const ToneAsset& t : sounds) {
    if (!write_tone(dir / "sounds" / (t.name + ".ogg"), t.hz, t.seconds)) throw std::runtime_error("tone " + t.name);
    sound_index << t.name << ' ' << t.seconds << '\n';
  }
  std::ofstream sprite_index(dir / "sprites.txt");
  for (const SpriteAsset& s : sprites) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.w * s.frames, s.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int f = 0; f < s.frames; ++f) {
      const SDL_Rect r{f * s.w, 0, s.w, s.h};
      // A frame beyond the end of frame_rgb takes rgb: with three frames and two colours listed,
      // the third uses rgb.
      const unsigned rgb = f < static_cast<int>(s.frame_rgb.size()) ? s.frame_rgb[static_cast<std::size_t>(f)] : s.rgb;
      SDL_FillRect(surface, &r, 0xff000000u | rgb);
    }
    const fs::path file = dir / "sprites" / (s.name + ".png");
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    // Freed before the check, so a failed save does not leak the surface.
    SDL_FreeSurface(surface);
    if (!ok) throw std::runtime_error("picture " + s.name);
    sprite_index << s.name << ' ' << s.w << ' ' << s.h << ' ' << s.frames << ' ' << s.ox << ' ' << s.oy << '\n';
  }
}

}  // namespace dk::test
