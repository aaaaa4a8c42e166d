// The SDL renderer: draws a frame into an 800 x 480 target texture, then puts it letterboxed on the
// window, with the banner advertisement over it in device pixels. Without a window (the offscreen
// video driver) it writes the target to a PNG instead.
//
// Once frames are put on the window, a frame's draw calls are kept, not drawn at once: the target
// is brought up to date only when a frame is shown (composed, or read for a screenshot), so frames
// that are never shown cost nothing to draw, and each shown frame is drawn once. Only what differs from the frame the target holds
// is drawn again: the calls are matched in order against those of that frame, and the boxes of the
// calls that do not match (old and new) are cleared and drawn again, clipped, with every call that
// reaches into them. A scaled, turned or mirrored picture is never cut by such a box (the box grows
// to hold it), so what is drawn is what a whole redraw would draw.
//
// A frame is put on the window only when something on it changed (the frame, the banner, the
// window's size, or the window asked to be drawn again). On SDL's software renderer the window's
// surface keeps its pixels between frames, so only the boxes that changed are copied to it and
// handed to the display; a renderer that swaps buffers gets the whole window each time.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets_table.h"
#include "platform/renderer.h"
#include "platform/services.h"

namespace dk {

class Services;

// Owners of SDL's pictures, which free them when they go.
struct SdlFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;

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
  ~SdlRenderer() override = default;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Loads `<dir>/NAME.png` for every sprite, a strip of frames side by side; the files are decoded
  // on several threads while this one makes the textures. On failure `error` names the file.
  bool load(const std::filesystem::path& dir, const std::vector<std::pair<std::string, SpriteInfo>>& sprites,
            std::string& error);
  bool ok() const { return target_ != nullptr; }

  void begin_frame() override;
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale, double angle,
              int blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, int color, double alpha) override;
  void end_frame() override;
  int sprite_handle(const std::string& name) override;
  void sprite_by_handle(int handle, int frame, double x, double y, double xscale, double yscale, double angle,
                        int blend, double alpha) override;

  // Puts the last frame on the window, letterboxed, with the banner where the services place it
  // (device pixels); `present` also shows it. Both do nothing, and say false, when the window
  // already shows that picture.
  bool compose(const Services& services);
  bool present(const Services& services);
  // The window lost its pixels or was uncovered (an expose): the next frame is put on it whole.
  void window_changed() { recompose_ = true; }
  // What SDL says of the window and the renderer: a lost target is drawn whole again, an uncovered
  // window is put on the display whole.
  void window_event(const SDL_Event& e);
  // The boxes of the window, in device pixels, that the last composed frame changed.
  const std::vector<SDL_Rect>& composed_boxes() const { return composed_; }
  // Draws the banner into the frame itself, for a display as large as the screen (screenshots).
  void draw_banner_on_screen(const Services& services);
  // Writes the frame to a PNG.
  bool screenshot(const std::filesystem::path& file, std::string& error);
  // The next shown frame is drawn whole (after the target's content was lost, or for comparison).
  void redraw_all() {
    whole_ = true;
    pending_ = true;  // from the last frame's calls, which are kept
    recompose_ = true;
  }

 private:
  struct Chunk {
    TexturePtr texture;
    int first = 0;  // the first frame in this texture
    int frames = 0;
  };
  struct Strip {
    SpriteInfo info;
    std::vector<Chunk> chunks;
  };
  // One kept draw call, as SDL will be asked to draw it.
  struct Call {
    SDL_Texture* texture = nullptr;  // nullptr: a filled rectangle
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_Rect bounds{};   // every pixel the call may touch
    bool plain = true;   // neither scaled, turned nor mirrored: exact when clipped
    bool operator==(const Call& o) const;
  };

  void draw_strip(const Strip& s, int frame, double x, double y, double xscale, double yscale, double angle, int blend,
                  double alpha);
  // Brings the target up to date with the last frame's calls.
  void update_target();
  void issue(const Call& c);
  void keep(const Call& c);
  // The banner at its place in device pixels, into the current render target.
  void draw_banner(const Services& services);
  // Where the banner lies on the window now (empty when it is not drawn).
  SDL_Rect banner_box(const Services& services) const;

  SDL_Renderer* r_ = nullptr;
  TexturePtr target_;
  std::vector<Strip> strips_;
  NameMap<int> index_;
  std::vector<Call> frame_;  // the calls of the frame being drawn, or of the last one
  std::vector<Call> shown_;  // the calls the target holds
  bool pending_ = false;     // frame_ is newer than the target
  bool whole_ = true;        // the target holds nothing that can be kept
  bool immediate_ = false;   // this frame's calls are drawn as they come
  bool ever_shown_ = false;  // a frame has been put on the window
  std::vector<SDL_Rect> dirty_;
  std::vector<SDL_Rect> unshown_;   // boxes of the target changed since the window was composed
  std::vector<SDL_Rect> composed_;  // boxes of the window the last compose changed
  // A software renderer's window surface keeps its pixels between frames, so parts of it can be
  // put on it and shown alone; other renderers are composed whole.
  bool keeps_pixels_ = false;
  bool recompose_ = true;  // the window is composed whole next time
  int out_w_ = 0, out_h_ = 0;
  SDL_Rect banner_{};
};

}  // namespace dk
