// A frame of the real program, drawn by the real renderer, with every draw call known by the
// instance that made it.
#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "app/asset_index.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "tests/audit/pixels.h"
#include "tests/support/game.h"

namespace dk::audit {

// One draw call of a frame and what made it.
struct Drawn {
  RecordingRenderer::Cmd cmd;
  InstanceId id = 0;  // 0 for what no instance drew
  std::string by;     // the instance's type, "interstitial" (the advertising service) or "banner"
};

// Wraps the drawing of every object type of a game so that each draw call of a frame is known by
// the instance that made it; what the objects draw is unchanged.
class DrawLog {
 public:
  explicit DrawLog(test::Game& game);
  // Runs one frame of the game.
  void frame();
  // The draw calls of the last frame in drawing order, the banner last when it shows.
  std::vector<Drawn> drawn() const;

 private:
  struct Span {
    InstanceId id;
    std::string type;
    std::size_t first, end;
  };
  test::Game& game_;
  std::shared_ptr<std::vector<Span>> spans_;
};

// The drawn pictures (read from the asset folder) and their sizes, for what a draw call covers.
class Pictures {
 public:
  explicit Pictures(const app::AssetIndex& index);
  const SpriteInfo* info(const std::string& name) const;
  // The opacity a draw call puts at a screen point (its picture's opacity there times its alpha).
  double opacity_at(const RecordingRenderer::Cmd& c, double x, double y);
  // The screen box of a sprite drawn by a call (unrotated), or of a rectangle.
  Area box(const RecordingRenderer::Cmd& c) const;
  // The screen box of the part of a call's picture that is at least half opaque (unrotated), and
  // the share of that box the part fills; an empty box for a picture with no such part.
  Area opaque_box(const RecordingRenderer::Cmd& c, double* fill = nullptr);
  // How many pixels of a frame of a picture have each opacity (0 to 255).
  std::vector<long> opacities(const std::string& name, int frame);

 private:
  const Image& image(const std::string& name);
  std::filesystem::path dir_;
  std::unordered_map<std::string, SpriteInfo> info_;
  std::unordered_map<std::string, Image> images_;
  struct Opaque {
    Area box;  // in the frame's pixels
    double fill = 0;
  };
  std::map<std::pair<std::string, int>, Opaque> opaque_;
};

// Draws frames with the SDL renderer on an offscreen target, as the program's screenshots are.
class FrameDrawer {
 public:
  static std::unique_ptr<FrameDrawer> open(const app::AssetIndex& index, std::string& error);
  // Draws the calls (the banner through the renderer's own banner drawing) and writes the frame.
  bool draw(const std::vector<Drawn>& calls, const Services& services, const std::filesystem::path& png,
            std::string& error);

 private:
  FrameDrawer() = default;
  std::unique_ptr<SdlOffscreen> offscreen_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace dk::audit
