// The SDL renderer under the offscreen video driver: what lands in the pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/asset_index.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/services.h"
#include "tests/app/test_assets.h"

namespace dk {
namespace {

constexpr Uint32 kBlack = 0xff000000, kRedPx = 0xffff0000, kGreenPx = 0xff00ff00, kWhitePx = 0xffffffff;

// Each test gets its own hidden 1200 x 480 window, a software renderer on it and an SdlRenderer
// loaded with freshly written sprites. It draws through r_ and reads the result back with at().
class SdlDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // This hint must be set before SDL_Init. Override priority lets the offscreen driver win over
    // an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 1200, 480, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_TRUE(sdl_) << SDL_GetError();
    // The two frames of block differ in colour, so a pixel tells which one was drawn. The origin
    // of centred is the middle of its 40 x 20.
    test::write_assets(tmp_.path(), {},
                       {{"block", 40, 20, 2, 0, 0, 0, {0xff0000, 0x00ff00}},
                        {"centred", 40, 20, 1, 20, 10, 0xff0000},
                        {"white", 40, 20, 1, 0, 0, 0xffffff},
                        {"reklam_banner", 320, 50, 1, 0, 0, 0xffff00}});
    std::string error;
    auto idx = app::read_asset_index(tmp_.path(), error);
    ASSERT_TRUE(idx) << error;
    r_ = std::make_unique<SdlRenderer>(sdl_);
    ASSERT_TRUE(r_->ok());
    ASSERT_TRUE(r_->load(tmp_ / "sprites", idx->sprites, error)) << error;
  }
  void TearDown() override {
    // r_ was built on sdl_, so it must go first; left to the fixture's destructor it would outlive
    // the renderer. The null checks matter because TearDown runs even when an ASSERT cut SetUp
    // short.
    r_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  // The pixels of the current render target.
  Uint32 at(int x, int y) {
    // A read that writes nothing leaves 0, which differs from kBlack because its alpha is 0.
    Uint32 p = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p;
  }

  test::TempDir tmp_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> r_;
};

TEST_F(SdlDrawing, SpritesTakeFrameOriginScaleRotationTintAndAlpha) {
  struct Draw {
    const char* what;
    std::string sprite;
    int frame;
    double xscale, yscale, angle;
    int blend;
    double alpha;
    std::vector<std::pair<SDL_Point, Uint32>> expect;
  };
  // All are drawn at 100, 100. Unscaled, block covers x 100..139 and y 100..119; xscale -1 moves
  // it to x 60..99, yscale -1 to y 80..99, and angle 90 turns it counter-clockwise to x 100..119,
  // y 60..99.
  const Draw draws[] = {
      {"plain", "block", 0, 1, 1, 0, kWhite, 1, {{{110, 110}, kRedPx}, {{139, 119}, kRedPx}, {{99, 110}, kBlack},
                                                  {{140, 110}, kBlack}, {{110, 120}, kBlack}}},
      {"frame", "block", 1, 1, 1, 0, kWhite, 1, {{{110, 110}, kGreenPx}}},
      {"origin", "centred", 0, 1, 1, 0, kWhite, 1, {{{81, 91}, kRedPx}, {{118, 108}, kRedPx}, {{121, 95}, kBlack}}},
      {"scale", "block", 0, 2, 1, 0, kWhite, 1, {{{178, 110}, kRedPx}, {{181, 110}, kBlack}}},
      {"mirror", "block", 0, -1, 1, 0, kWhite, 1, {{{62, 110}, kRedPx}, {{110, 110}, kBlack}}},
      {"flip", "block", 0, 1, -1, 0, kWhite, 1, {{{110, 82}, kRedPx}, {{110, 110}, kBlack}}},
      {"quarter turn", "block", 0, 1, 1, 90, kWhite, 1, {{{110, 62}, kRedPx}, {{130, 110}, kBlack}}},
      {"tint", "white", 0, 1, 1, 0, kRed, 1, {{{110, 110}, kRedPx}}},
      {"alpha", "white", 0, 1, 1, 0, kWhite, 0.5, {{{110, 110}, 0xff808080}}},
      {"unknown", "nothing", 0, 1, 1, 0, kWhite, 1, {{{110, 110}, kBlack}}},
  };
  for (const Draw& d : draws) {
    // Starts from black again: the unknown sprite is checked at a pixel that the alpha row before
    // it had drawn grey.
    r_->begin_frame();
    r_->sprite(d.sprite, d.frame, 100, 100, d.xscale, d.yscale, d.angle, d.blend, d.alpha);
    for (const auto& [p, colour] : d.expect) {
      const Uint32 got = at(p.x, p.y);
      // White at half alpha over black is 127.5 per channel, so this one value allows for
      // rounding.
      if (colour == 0xff808080) {
        EXPECT_NEAR(static_cast<int>(got & 0xff), 0x80, 2) << d.what;
      } else {
        EXPECT_EQ(got, colour) << d.what << " at " << p.x << "," << p.y << std::hex << " got " << got;
      }
    }
  }
}

TEST_F(SdlDrawing, RectanglesFillWithTheirColourAndAlpha) {
  r_->begin_frame();
  // Corners are inclusive: 10 to 20 each way, so 11 x 11 pixels.
  r_->rect(10, 10, 20, 20, kRed, 1);
  // A quarter of white adds about 64 to the blue of both the red square and the black around it,
  // while the square's red stays at 255.
  r_->rect(0, 0, 799, 479, kWhite, 0.25);
  const Uint32 red = at(15, 15);
  EXPECT_NEAR(static_cast<int>((red >> 16) & 0xff), 255, 1);
  EXPECT_NEAR(static_cast<int>(red & 0xff), 64, 2);  // the white veil over it
  EXPECT_NEAR(static_cast<int>(at(20, 20) >> 16 & 0xff), 255, 1);  // both corners are inside
  EXPECT_NEAR(static_cast<int>(at(21, 15) & 0xff), 64, 2);
  EXPECT_NEAR(static_cast<int>(at(799, 479) & 0xff), 64, 2);
}

TEST_F(SdlDrawing, TheWindowShowsTheScreenLetterboxedWithTheBannerInDevicePixels) {
  Services services;
  // In window pixels the 320 x 50 banner spans x 880..1199 and y 10..59, so it also covers part of
  // the screen.
  services.banner_add("unit", 1, 880, 10);  // over the right-hand bar
  r_->begin_frame();
  r_->sprite("white", 0, 0, 0, 20, 24, 0, kWhite, 1);  // the whole screen
  r_->compose(services);
  // A 1200 x 480 window: the screen at 200 .. 999, bars on both sides.
  EXPECT_EQ(at(199, 240), kBlack);
  EXPECT_EQ(at(200, 240), kWhitePx);
  EXPECT_EQ(at(999, 0), kWhitePx);
  EXPECT_EQ(at(1000, 240), kBlack);
  EXPECT_EQ(at(900, 30), 0xffffff00);
  EXPECT_EQ(at(1190, 30), 0xffffff00);
  EXPECT_EQ(at(1150, 70), kBlack);

  // A shown interstitial covers the banner.
  services.interstitial_load();
  for (int i = 0; i < Services::kLoadFrames; ++i) services.tick();
  services.interstitial_show();
  ASSERT_TRUE(services.interstitial_showing());
  r_->begin_frame();
  r_->compose(services);
  EXPECT_EQ(at(1190, 30), kBlack);
}

}  // namespace
}  // namespace dk
