// Makes the program's icon from its own picture, for the install: the little map of the keyboard
// screen that the opening screen's controls picture shows, fitted into a 256 x 256 square.
//   dokun-icon SPRITES_DIR OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kSize = 256;
constexpr const char* kPicture = "kotrols.png";
// The map in the picture (480 x 200): its dark panel, without the legend beside it.
constexpr SDL_Rect kMap{16, 43, 240, 146};

int fail(const std::string& why) {
  std::fprintf(stderr, "dokun-icon: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: dokun-icon SPRITES_DIR OUT.png");
  const std::string from = std::string(argv[1]) + "/" + kPicture;
  SDL_Surface* picture = IMG_Load(from.c_str());
  if (!picture) return fail("cannot read " + from + ": " + IMG_GetError());
  if (picture->w < kMap.x + kMap.w || picture->h < kMap.y + kMap.h) {
    SDL_FreeSurface(picture);
    return fail(from + " is smaller than the controls picture");
  }
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(icon, nullptr, 0);  // transparent around the map
  const int h = kMap.h * kSize / kMap.w;
  SDL_Rect to{0, (kSize - h) / 2, kSize, h};
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  const bool ok = SDL_BlitScaled(picture, &kMap, icon, &to) == 0 && IMG_SavePNG(icon, argv[2]) == 0;
  SDL_FreeSurface(icon);
  SDL_FreeSurface(picture);
  if (!ok) return fail(std::string("cannot write ") + argv[2] + ": " + SDL_GetError());
  return 0;
}
