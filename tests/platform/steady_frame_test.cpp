// A frame in which nothing is created or destroyed allocates no memory: counted by this test
// program's own global operator new (in a sanitizer build, by the sanitizer's allocator), on the platform's every phase and on the program's room0 in
// play (a rhythm looping, ten fingers on the note keys, the decorations moving).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/game.h"
#include "assets/catalogue.h"
#include "platform/headless/recording_sound.h"
#include "platform/renderer.h"
#include "platform/world.h"
#include "tests/support/program_world.h"

namespace {
std::atomic<long> g_news{0};
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator serves every allocation and tells of each one.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, std::size_t),
                                                         void (*on_free)(const volatile void*));
namespace {
void on_allocation(const volatile void*, std::size_t) { g_news.fetch_add(1, std::memory_order_relaxed); }
void on_release(const volatile void*) {}
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(on_allocation, on_release);
}  // namespace
#else
// The allocation functions of this program, memory from malloc; the compiler cannot see that
// the delete below frees what this new made.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace dk {
namespace {

// The program as a window run has it, with strict name checks.
struct Program {
  RecordingSoundBackend backend{64, sound_length};
  RecordingRenderer renderer;
  test::ProgramWorld program{backend, renderer};
  World& w = program.world;
  Program() {
    w.set_strict(true);
    program.sound.set_strict(true);
  }
  // Allocations over n frames.
  long frames(int n) {
    const long before = g_news.load();
    for (int f = 0; f < n; ++f) w.step_frame();
    return g_news.load() - before;
  }
  void touch(int id, double x, double y) { w.push_input({InputEvent::TouchDown, id, x, y}); }
};

TEST(SteadyFrame, EveryPhaseOfThePlatformRunsWithoutAllocating) {
  Program p;
  World& w = p.w;
  w.sprites().add("a_picture_with_a_long_name", {20, 20, 4, 10, 10});
  w.sprites().add("another_picture_with_a_long_name", {30, 10, 1, 0, 0});
  w.sprites().add("wall", {400, 20, 1, 0, 0});
  ObjectType& mover = w.define("a_type_with_a_long_name_that_moves");
  mover.sprite = "a_picture_with_a_long_name";
  mover.create = [](World&, Instance& i) {
    i.set_motion(i.id * 37 % 360, 2);
    i.set_alarm(0, 1);
    // A variable is made once, as the instance is.
    for (const char* v : {"a_variable_with_a_long_name", "none", "counted", "held", "key", "hits", "walls"}) i.var(v) = 0;
  };
  mover.begin_step = [](World& w, Instance& i) {
    i.var("a_variable_with_a_long_name") += 1;
    if (w.first("a_type_with_a_long_name_that_stands") == nullptr) i.var("none") = 1;
  };
  mover.step = [](World& w, Instance& i) {
    if (i.x < 10 || i.x > kScreenW - 10) i.hspeed = -i.hspeed;
    if (i.y < 10 || i.y > kScreenH - 10) i.vspeed = -i.vspeed;
    // A picture change by name, to the same and to another picture.
    i.set_sprite(w.frame() % 2 ? "a_picture_with_a_long_name" : "another_picture_with_a_long_name");
  };
  mover.alarm[0] = [](World& w, Instance& i) {
    i.set_alarm(0, 3);
    int n = 0;
    w.each("a_type_with_a_long_name_that_stands", [&n, &i, &w](Instance& s) { n += s.id > i.id && w.frame() > 0; });
    i.var("counted") = n;
  };
  mover.hold = [](World&, Instance& i) { i.var("held") += 1; };
  mover.key_held[key::kNumpad0] = [](World&, Instance& i) { i.var("key") += 1; };
  mover.collision.emplace_back("a_type_with_a_long_name_that_moves",
                               [](World&, Instance& self, Instance&) { self.var("hits") += 1; });
  mover.collision.emplace_back("a_type_with_a_long_name_that_stands",
                               [](World&, Instance& self, Instance&) { self.var("walls") += 1; });
  ObjectType& stands = w.define("a_type_with_a_long_name_that_stands");
  stands.sprite = "wall";
  stands.create = [](World&, Instance& i) { i.var("idle") = 0; };
  stands.no_key = [](World&, Instance& i) { i.var("idle") += 1; };
  stands.draw = [](World& w, Instance& i) {
    w.draw_self(i);
    w.draw_sprite("another_picture_with_a_long_name", 0, i.x, i.y);
    w.gfx().rect(i.x, i.y, i.x + 5, i.y + 5, kWhite, 0.5);
  };
  Room room{"steady", {}, nullptr};
  for (int k = 0; k < 60; ++k) room.placements.emplace_back("a_type_with_a_long_name_that_moves", 20 + k * 12, 20 + k * 7);
  room.placements.emplace_back("a_type_with_a_long_name_that_stands", 100, 240);
  w.add_room(room);
  w.start("steady");
  for (int id = 0; id < kMaxTouches; ++id) p.touch(id, 40.0 + id * 70, 240);
  w.push_input({InputEvent::KeyDown, key::kNumpad0, 0, 0});
  p.frames(120);  // every variable made, every list grown
  // The instances have met each other and the wall, pictures changed, keys and touches held.
  EXPECT_GT(w.first("a_type_with_a_long_name_that_moves")->get("held") + w.first("a_type_with_a_long_name_that_moves")->get("hits"), 0);
  EXPECT_EQ(p.frames(60), 0);

  // The counter counts: a frame that makes an instance allocates.
  ObjectType& maker = w.define("maker");
  maker.step = [](World& w, Instance&) { w.create("a_type_with_a_long_name_that_stands", 0, 0); };
  w.create("maker", 0, 0);
  EXPECT_GT(p.frames(1), 0);
}

TEST(SteadyFrame, Room0InPlayRunsWithoutAllocating) {
  Program p;
  register_game(p.w);
  test::put_room0_in_play(p.w, 240);  // fades, hints and the rhythm's first bars settle
  ASSERT_EQ(p.backend.voice_count(), 64);
  bool looping = false;
  for (int v = 0; v < p.backend.voice_count(); ++v)
    looping = looping || (p.backend.voice(v).busy && p.backend.voice(v).loop);
  ASSERT_TRUE(looping) << "a rhythm loops";
  EXPECT_EQ(p.frames(120), 0);
}

}  // namespace
}  // namespace dk
