// The SDL renderer draws only what changed between shown frames: every frame it puts on the window
// must be exactly the frame drawn whole. Two renderers on SDL's software renderer get the same
// calls, with the program's real pictures; one draws what differs, the other everything, and the
// window's pixels after each are compared.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/asset_index.h"
#include "app/game.h"
#include "assets/catalogue.h"
#include "platform/headless/recording_sound.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/world.h"
#include "tests/support/program_world.h"

namespace dk {
namespace {

// Passes every call to both renderers.
class Both : public Renderer {
 public:
  Both(SdlRenderer& a, SdlRenderer& b) : a_(a), b_(b) {}
  void begin_frame() override {
    a_.begin_frame();
    b_.begin_frame();
  }
  void sprite(const std::string& name, int frame, double x, double y, double xs, double ys, double angle, int blend,
              double alpha) override {
    a_.sprite(name, frame, x, y, xs, ys, angle, blend, alpha);
    b_.sprite(name, frame, x, y, xs, ys, angle, blend, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, int color, double alpha) override {
    a_.rect(x1, y1, x2, y2, color, alpha);
    b_.rect(x1, y1, x2, y2, color, alpha);
  }
  int sprite_handle(const std::string& name) override {
    const int h = a_.sprite_handle(name);
    EXPECT_EQ(h, b_.sprite_handle(name));
    return h;
  }
  void sprite_by_handle(int h, int frame, double x, double y, double xs, double ys, double angle, int blend,
                        double alpha) override {
    a_.sprite_by_handle(h, frame, x, y, xs, ys, angle, blend, alpha);
    b_.sprite_by_handle(h, frame, x, y, xs, ys, angle, blend, alpha);
  }
  void end_frame() override {
    a_.end_frame();
    b_.end_frame();
  }

 private:
  SdlRenderer& a_;
  SdlRenderer& b_;
};

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, kScreenW, kScreenH, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_TRUE(sdl_) << SDL_GetError();
    std::string error;
    const auto idx = app::read_asset_index(DOKUN_ASSET_DIR, error);
    ASSERT_TRUE(idx) << error;
    kept_ = std::make_unique<SdlRenderer>(sdl_);
    whole_ = std::make_unique<SdlRenderer>(sdl_);
    ASSERT_TRUE(kept_->load(idx->dir / "sprites", idx->sprites, error)) << error;
    ASSERT_TRUE(whole_->load(idx->dir / "sprites", idx->sprites, error)) << error;
    both_ = std::make_unique<Both>(*kept_, *whole_);
  }
  void TearDown() override {
    both_.reset();
    kept_.reset();
    whole_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  std::vector<Uint32> window_pixels() {
    std::vector<Uint32> px(static_cast<std::size_t>(kScreenW) * kScreenH);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kScreenW * 4);
    return px;
  }
  // Shows the frame both ways; the number of pixels that differ.
  long shown_frames_differ(const Services& services) {
    kept_->compose(services);
    const std::vector<Uint32> kept = window_pixels();
    whole_->redraw_all();
    whole_->compose(services);
    const std::vector<Uint32> whole = window_pixels();
    long differ = 0;
    for (std::size_t k = 0; k < kept.size(); ++k) differ += kept[k] != whole[k];
    return differ;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> kept_, whole_;
  std::unique_ptr<Both> both_;
};

TEST_F(Drawing, Room0InPlayIsShownAsIfDrawnWhole) {
  RecordingSoundBackend backend(64, sound_length);
  test::ProgramWorld program(backend, *both_);
  World& w = program.world;
  w.set_strict(true);
  const Services& services = program.services;
  register_game(w);
  w.start(kFirstScreen);
  // The opening screen, a touch to the keyboard, a rhythm, fingers sliding over the note keys.
  auto run = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      w.step_frame();
      ASSERT_EQ(shown_frames_differ(services), 0) << "frame " << w.frame() << " on " << w.current_room();
    }
  };
  run(20);
  w.push_input({InputEvent::TouchDown, 0, 400, 240});
  run(1);
  w.push_input({InputEvent::TouchUp, 0, 0, 0});
  run(20);
  ASSERT_EQ(w.current_room(), "room0");
  const Point slot = test::centre_of(w, "aa_2_bos");
  w.push_input({InputEvent::TouchDown, 0, slot.x, slot.y});
  run(1);
  w.push_input({InputEvent::TouchUp, 0, 0, 0});
  run(1);
  for (int id = 0; id < kMaxTouches; ++id) w.push_input({InputEvent::TouchDown, id, 44.0 + 65 * id, 420});
  run(30);
  for (int step = 0; step < 20; ++step) {
    for (int id = 0; id < kMaxTouches; ++id) w.push_input({InputEvent::TouchMove, id, 44.0 + 65 * id + 3 * step, 420});
    run(1);
  }
  for (int id = 0; id < kMaxTouches; ++id) w.push_input({InputEvent::TouchUp, id, 0, 0});
  run(20);
}

// Pictures moving, scaled, turned, mirrored, tinted and see-through over the background, with
// calls appearing and going between frames; two frames drawn between showings.
TEST_F(Drawing, MovingTurnedAndScaledPicturesAreShownAsIfDrawnWhole) {
  Services services;
  const int bg = both_->sprite_handle("arkaplan");
  const int key = both_->sprite_handle("tus_acas");
  const int light = both_->sprite_handle("o_pirilti3");
  ASSERT_GE(bg, 0);
  ASSERT_GE(key, 0);
  ASSERT_GE(light, 0);
  auto frame = [&](int f) {
    both_->begin_frame();
    both_->sprite_by_handle(bg, 0, 0, 0, 1, 1, 0, kWhite, 1);
    for (int k = 0; k < 12; ++k) {
      if ((k + f) % 5 == 0) continue;  // calls come and go
      const double x = 60 * k + 7 * std::sin(0.3 * (f + k)), y = 200 + 3 * f % 50;
      const double scale = k % 3 == 0 ? 1.5 : k % 3 == 1 ? -1 : 1;
      both_->sprite_by_handle(key, 0, x, y, scale, k % 4 == 0 ? -0.75 : 1, k % 2 ? 5.0 * f : 0, k % 2 ? kWhite : 0x80ff80,
                              k % 3 == 2 ? 0.5 : 1);
    }
    both_->sprite_by_handle(light, f, 400 + 5 * f, 100, 1, 1, 15.0 * f, kWhite, 0.1 * (f % 10));
    if (f % 3) both_->rect(100 + f, 50, 160 + f, 90, 0x2040ff, 0.4);
    both_->end_frame();
  };
  for (int f = 0; f < 40; ++f) {
    frame(f);
    if (f % 4 == 3) frame(++f);  // a frame drawn but never shown
    ASSERT_EQ(shown_frames_differ(services), 0) << "frame " << f;
  }
}

}  // namespace
}  // namespace dk
