// The SDL renderer under the offscreen video driver: what lands in the pixels, and which frames
// and boxes of the window it puts on the display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/asset_index.h"
#include "app/game.h"
#include "platform/headless/recording_sound.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services.h"
#include "tests/app/test_assets.h"
#include "tests/app/x_display.h"
#include "tests/support/program_world.h"

namespace dk {
namespace {

constexpr Uint32 kBlack = 0xff000000, kRedPx = 0xffff0000, kGreenPx = 0xff00ff00, kWhitePx = 0xffffffff;

// The pixels of the whole window, with the window as render target.
std::vector<Uint32> window_pixels(SDL_Renderer* sdl) {
  SDL_SetRenderTarget(sdl, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  std::vector<Uint32> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  return px;
}

// The pixels the last frame puts on the window when it is drawn and composed whole.
std::vector<Uint32> drawn_whole(SdlRenderer& r, SDL_Renderer* sdl, const Services& services) {
  r.redraw_all();
  r.compose(services);
  return window_pixels(sdl);
}

long area_of(const std::vector<SDL_Rect>& boxes) {
  long a = 0;
  for (const SDL_Rect& b : boxes) a += static_cast<long>(b.w) * b.h;
  return a;
}

bool same_box(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b) == SDL_TRUE; }

class SdlDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 1200, 480, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window_) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_TRUE(sdl_) << SDL_GetError();
    test::write_assets(tmp_.path, {},
                       {{"block", 40, 20, 2, 0, 0, 0, {0xff0000, 0x00ff00}},
                        {"centred", 40, 20, 1, 20, 10, 0xff0000},
                        {"white", 40, 20, 1, 0, 0, 0xffffff},
                        {"reklam_banner", 320, 50, 1, 0, 0, 0xffff00}});
    std::string error;
    auto idx = app::read_asset_index(tmp_.path, error);
    ASSERT_TRUE(idx) << error;
    r_ = std::make_unique<SdlRenderer>(sdl_);
    ASSERT_TRUE(r_->ok());
    ASSERT_TRUE(r_->load(tmp_ / "sprites", idx->sprites, error)) << error;
  }
  void TearDown() override {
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

  // A grey screen with the red block at (x, y).
  void block_at(double x, double y) {
    r_->begin_frame();
    r_->rect(0, 0, 799, 479, 0x404040, 1);
    r_->sprite("block", 0, x, y, 1, 1, 0, kWhite, 1);
    r_->end_frame();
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

// Loading again replaces the pictures it names and keeps the others; a load that fails on one file
// changes nothing, so every picture loaded before still draws.
TEST_F(SdlDrawing, LoadingAgainReplacesPicturesByNameAndAFailedLoadChangesNothing) {
  auto colour_of = [&](const std::string& sprite) {
    r_->begin_frame();
    r_->rect(0, 0, 799, 479, 0x000000, 1);
    r_->sprite(sprite, 0, 100, 100, 1, 1, 0, kWhite, 1);
    return at(110, 110);
  };
  struct Load {
    const char* what;
    std::vector<test::SpriteAsset> pictures;
    const char* missing;  // a picture listed whose file is not there, or nullptr
    bool loads;
    Uint32 block, white;  // what the two pictures draw afterwards
  };
  const Load loads[] = {
      {"block replaced", {{"block", 40, 20, 1, 0, 0, 0x00ff00}}, nullptr, true, kGreenPx, kWhitePx},
      {"a file missing", {{"block", 40, 20, 1, 0, 0, 0xff0000}, {"white", 40, 20, 1, 0, 0, 0xff0000}}, "white",
       false, kGreenPx, kWhitePx},
      {"a file too small", {{"block", 40, 20, 1, 0, 0, 0xff0000}, {"white", 40, 20, 1, 0, 0, 0xff0000}}, nullptr,
       false, kGreenPx, kWhitePx},
  };
  for (const Load& l : loads) {
    test::TempDir dir;
    test::write_assets(dir.path, {}, l.pictures);
    std::string error;
    auto idx = app::read_asset_index(dir.path, error);
    ASSERT_TRUE(idx) << l.what << ": " << error;
    if (l.missing) std::filesystem::remove(dir / "sprites" / (std::string(l.missing) + ".png"));
    std::vector<std::pair<std::string, SpriteInfo>> sprites = idx->sprites;
    if (!l.missing && !l.loads) sprites.back().second.frames = 3;  // the file holds one frame
    EXPECT_EQ(r_->load(dir / "sprites", sprites, error), l.loads) << l.what;
    if (l.missing) {
      EXPECT_NE(error.find(std::string(l.missing) + ".png"), std::string::npos) << error;
    }
    EXPECT_EQ(colour_of("block"), l.block) << l.what;
    EXPECT_EQ(colour_of("white"), l.white) << l.what;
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

TEST_F(SdlDrawing, AFrameIsPutOnTheWindowOnlyWhenItChangedAndOnlyWhereItChanged) {
  Services services;
  const SDL_Rect window{0, 0, 1200, 480};
  block_at(100, 100);
  ASSERT_TRUE(r_->present(services));
  ASSERT_EQ(r_->composed_boxes().size(), 1u);
  EXPECT_TRUE(same_box(r_->composed_boxes()[0], window));
  const std::vector<Uint32> first = window_pixels(sdl_);
  EXPECT_EQ(first[110 * 1200 + 310], kRedPx);

  // The same frame again is not put on the window, which keeps showing it.
  block_at(100, 100);
  EXPECT_FALSE(r_->present(services));
  EXPECT_TRUE(window_pixels(sdl_) == first);

  // The block moves: only the boxes it left and reached are put on the window, inside the screen.
  block_at(300, 100);
  ASSERT_TRUE(r_->present(services));
  ASSERT_FALSE(r_->composed_boxes().empty());
  for (const SDL_Rect& b : r_->composed_boxes()) {
    EXPECT_GE(b.x, 200);
    EXPECT_LE(b.x + b.w, 1000);
  }
  EXPECT_LT(area_of(r_->composed_boxes()), 2 * 44 * 24 * 2);
  const std::vector<Uint32> moved = window_pixels(sdl_);
  EXPECT_EQ(moved[110 * 1200 + 510], kRedPx);
  EXPECT_EQ(moved[110 * 1200 + 310], 0xff404040);
  EXPECT_TRUE(moved == drawn_whole(*r_, sdl_, services));

  // The banner appears: the window is put whole, the banner on it.
  services.banner_add("unit", 1, 880, 10);
  block_at(300, 100);
  ASSERT_TRUE(r_->present(services));
  ASSERT_EQ(r_->composed_boxes().size(), 1u);
  EXPECT_TRUE(same_box(r_->composed_boxes()[0], window));
  EXPECT_EQ(at(900, 30), 0xffffff00);
  // A change away from the banner is put alone; one under it brings the window whole, the banner
  // still over the frame.
  block_at(320, 100);
  ASSERT_TRUE(r_->present(services));
  EXPECT_LT(area_of(r_->composed_boxes()), 2 * 44 * 24 * 2);
  EXPECT_EQ(at(900, 30), 0xffffff00);
  block_at(700, 20);
  ASSERT_TRUE(r_->present(services));
  ASSERT_EQ(r_->composed_boxes().size(), 1u);
  EXPECT_TRUE(same_box(r_->composed_boxes()[0], window));
  const std::vector<Uint32> under = window_pixels(sdl_);
  EXPECT_EQ(under[30 * 1200 + 905], 0xffffff00);
  EXPECT_TRUE(under == drawn_whole(*r_, sdl_, services));
}

TEST_F(SdlDrawing, AfterAnExposeOrAResizeTheWindowIsPutWhole) {
  Services services;
  block_at(100, 100);
  ASSERT_TRUE(r_->present(services));
  block_at(100, 100);
  ASSERT_FALSE(r_->present(services));

  // Uncovered: the same frame is put on the window again, whole.
  r_->window_changed();
  ASSERT_TRUE(r_->present(services));
  ASSERT_EQ(r_->composed_boxes().size(), 1u);
  EXPECT_TRUE(same_box(r_->composed_boxes()[0], SDL_Rect{0, 0, 1200, 480}));

  // Resized to 1000 x 600: the screen fills it at 1.25 times; a frame that did not change is put
  // on the new window whole, and so is one that did, scaled.
  SDL_SetWindowSize(window_, 1000, 600);
  block_at(100, 100);
  ASSERT_TRUE(r_->present(services));
  ASSERT_EQ(r_->composed_boxes().size(), 1u);
  EXPECT_TRUE(same_box(r_->composed_boxes()[0], SDL_Rect{0, 0, 1000, 600}));
  std::vector<Uint32> px = window_pixels(sdl_);
  ASSERT_EQ(px.size(), 1000u * 600u);
  EXPECT_EQ(px[140 * 1000 + 140], kRedPx);
  EXPECT_EQ(px[5 * 1000 + 5], 0xff404040);
  EXPECT_TRUE(px == drawn_whole(*r_, sdl_, services));
  block_at(300, 100);
  ASSERT_TRUE(r_->present(services));
  ASSERT_EQ(r_->composed_boxes().size(), 1u);
  px = window_pixels(sdl_);
  EXPECT_EQ(px[140 * 1000 + 390], kRedPx);
  EXPECT_EQ(px[140 * 1000 + 140], 0xff404040);
  EXPECT_TRUE(px == drawn_whole(*r_, sdl_, services));
}

// room0 of the program's own game, its banner shown, on an 800 x 480 window: at rest and in play
// only small parts of the window are put on the display, and after many such frames the window
// shows exactly the frame drawn whole.
TEST(SdlWindowGame, Room0PutsOnlyWhatChangedOnTheWindowAndShowsTheWholeFrame) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, kScreenW, kScreenH, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  ASSERT_TRUE(sdl) << SDL_GetError();
  {
    std::string error;
    const auto idx = app::read_asset_index(DOKUN_ASSET_DIR, error);
    ASSERT_TRUE(idx) << error;
    SdlRenderer r(sdl);
    ASSERT_TRUE(r.load(idx->dir / "sprites", idx->sprites, error)) << error;
    RecordingSoundBackend backend(64, [](const std::string&) { return 2.0; });
    test::ProgramWorld program(backend, r);
    World& w = program.world;
    const Services& services = program.services;
    register_game(w);
    w.start(kFirstScreen);
    auto run = [&](int frames, long& presented, long& area) {
      presented = area = 0;
      for (int f = 0; f < frames; ++f) {
        w.step_frame();
        if (r.present(services)) {
          ++presented;
          area += area_of(r.composed_boxes());
        }
      }
    };
    long presented = 0, area = 0;
    run(10, presented, area);
    w.push_input({InputEvent::TouchDown, 0, 400, 240});
    run(1, presented, area);
    w.push_input({InputEvent::TouchUp, 0, 0, 0});
    run(120, presented, area);
    ASSERT_EQ(w.current_room(), "room0");
    ASSERT_TRUE(services.banner_shown());

    // At rest: a few per cent of the window a frame at most.
    const long window_area = static_cast<long>(kScreenW) * kScreenH;
    run(120, presented, area);
    EXPECT_LT(area, 120 * window_area / 50) << presented << " frames put on the window";
    std::vector<Uint32> shown = window_pixels(sdl);
    EXPECT_TRUE(shown == drawn_whole(r, sdl, services));

    // In play: a rhythm and three keys held.
    const Point slot = test::centre_of(w, "aa_2_bos");
    w.push_input({InputEvent::TouchDown, 0, slot.x, slot.y});
    run(1, presented, area);
    w.push_input({InputEvent::TouchUp, 0, 0, 0});
    for (int id = 0; id < 3; ++id) w.push_input({InputEvent::TouchDown, id, 44.0 + 65 * id, 420});
    run(60, presented, area);
    run(120, presented, area);
    EXPECT_LT(area, 120 * window_area / 10) << presented << " frames put on the window";
    shown = window_pixels(sdl);
    EXPECT_TRUE(shown == drawn_whole(r, sdl, services));
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

// The program's window on a real X display: what the display shows after each frame put on it,
// read back from the X server.
class XWindowDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.ok()) GTEST_SKIP() << "no Xvfb to run an X display";
    SDL_ResetHints();
    std::string error;
    window_ = SdlWindow::open(false, error);
    ASSERT_TRUE(window_) << error;
    ASSERT_EQ(window_->video_driver(), "x11");
    test::write_assets(tmp_.path, {},
                       {{"block", 40, 20, 1, 0, 0, 0xff0000}, {"reklam_banner", 320, 50, 1, 0, 0, 0xffff00}});
    const auto idx = app::read_asset_index(tmp_.path, error);
    ASSERT_TRUE(idx) << error;
    r_ = std::make_unique<SdlRenderer>(window_->renderer());
    ASSERT_TRUE(r_->load(tmp_ / "sprites", idx->sprites, error)) << error;
    pump(300);  // the window is mapped and first exposed
  }
  void TearDown() override {
    r_.reset();
    window_.reset();
  }

  // SDL's events for `ms` milliseconds, handed to the renderer as the program's loop does.
  void pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) r_->window_event(e);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void block_at(double x, double y) {
    r_->begin_frame();
    r_->rect(0, 0, 799, 479, 0x404040, 1);
    r_->sprite("block", 0, x, y, 1, 1, 0, kWhite, 1);
    r_->end_frame();
  }
  // What the X server shows of the window, as 0xRRGGBB.
  std::vector<Uint32> shown() {
    int w = 0, h = 0;
    return test::x_window_pixels(window_->window(), w, h);
  }
  // The last frame composed whole, as the window should show it.
  std::vector<Uint32> expected(const Services& services) {
    std::vector<Uint32> px = drawn_whole(*r_, window_->renderer(), services);
    for (Uint32& p : px) p &= 0xffffff;
    return px;
  }

  test::OwnXServer x_;
  test::TempDir tmp_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> r_;
};

TEST_F(XWindowDrawing, TheDisplayShowsEveryFrameAfterRestsExposesAndResizes) {
  Services services;
  services.banner_add("unit", 1, 240, 0);
  block_at(100, 100);
  ASSERT_TRUE(r_->present(services));
  const std::vector<Uint32> first = shown();
  ASSERT_EQ(first.size(), 800u * 480u);
  EXPECT_EQ(first[110 * 800 + 110], 0xff0000u);
  EXPECT_EQ(first[20 * 800 + 300], 0xffff00u);  // the banner
  EXPECT_TRUE(first == expected(services));

  // Nothing changed: nothing is put on the display, which still shows the frame.
  block_at(100, 100);
  EXPECT_FALSE(r_->present(services));
  EXPECT_TRUE(shown() == first);

  // A change: only its boxes are put on the display, which shows the whole frame.
  block_at(300, 300);
  ASSERT_TRUE(r_->present(services));
  const std::vector<Uint32> moved = shown();
  EXPECT_EQ(moved[310 * 800 + 310], 0xff0000u);
  EXPECT_EQ(moved[110 * 800 + 110], 0x404040u);
  EXPECT_TRUE(moved == expected(services));

  // Another window covers it and goes: the uncovered window is put on the display again.
  test::cover_screen_for_a_moment();
  ASSERT_FALSE(shown() == moved);  // the server kept nothing of the window
  pump(300);
  block_at(300, 300);
  ASSERT_TRUE(r_->present(services));
  EXPECT_TRUE(shown() == moved);

  // Resized: the frame, unchanged, fills the new size.
  SDL_SetWindowSize(window_->window(), 1000, 600);
  pump(300);
  block_at(300, 300);
  ASSERT_TRUE(r_->present(services));
  const std::vector<Uint32> resized = shown();
  ASSERT_EQ(resized.size(), 1000u * 600u);
  EXPECT_EQ(resized[390 * 1000 + 390], 0xff0000u);
  EXPECT_TRUE(resized == expected(services));
}

}  // namespace
}  // namespace dk
