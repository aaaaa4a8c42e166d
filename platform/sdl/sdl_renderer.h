// The SDL renderer: draws a frame into an 800 x 480 target texture, then puts it letterboxed on the
// window, with the banner advertisement over it in device pixels. Without a window (the offscreen
// video driver) it writes the target to a PNG instead.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets_table.h"
#include "platform/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dk {

class Services;

// Where the 800 x 480 screen lies in a window of w x h device pixels: centred, as large as fits,
// with black bars on the two other sides.
struct Letterbox {
  double x = 0, y = 0, scale = 1;
  static Letterbox fit(int w, int h);
  // Device pixel to screen coordinates (outside 0..800 x 0..480 on the bars).
  double to_screen_x(double px) const { return (px - x) / scale; }
  double to_screen_y(double py) const { return (py - y) / scale; }
};

class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Loads `<dir>/NAME.png` for every sprite, a strip of frames side by side. On failure `error`
  // names the file.
  bool load(const std::filesystem::path& dir, const std::vector<std::pair<std::string, SpriteInfo>>& sprites,
            std::string& error);
  bool ok() const { return target_ != nullptr; }

  void begin_frame() override;
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale, double angle,
              int blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, int color, double alpha) override;

  // Puts the last frame on the window, letterboxed, with the banner where the services place it
  // (device pixels); `present` also shows it.
  void compose(const Services& services);
  void present(const Services& services);
  // Draws the banner into the frame itself, for a display as large as the screen (screenshots).
  void draw_banner_on_screen(const Services& services);
  // Writes the frame to a PNG.
  bool screenshot(const std::filesystem::path& file, std::string& error);

 private:
  struct Chunk {
    SDL_Texture* texture = nullptr;
    int first = 0;  // the first frame in this texture
    int frames = 0;
  };
  struct Strip {
    SpriteInfo info;
    std::vector<Chunk> chunks;
  };
  const Strip* find(const std::string& name) const;
  // The banner at its place in device pixels, into the current render target.
  void draw_banner(const Services& services);

  SDL_Renderer* r_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unordered_map<std::string, Strip> strips_;
};

}  // namespace dk
