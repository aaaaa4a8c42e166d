// The program stops at start, with exit status 2, when its registration refers to an object type
// it never defines.
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/run.h"
#include "platform/world.h"

namespace dk::app {
namespace {

TEST(TypeCheck, AMisspeltReferenceStopsTheProgramAtStart) {
  Program program = the_game();
  program.install = [](World& w) {
    w.refer("yazilari_dormi", "the stop button");
    register_game(w);
  };
  std::string error;
  const auto o = parse_options({"--headless", "--frames", "1", "--assets", DOKUN_ASSET_DIR}, error);
  ASSERT_TRUE(o) << error;
  ::testing::internal::CaptureStderr();
  const int status = run(*o, program);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err, "dokun: object type \"yazilari_dormi\" is referred to by the stop button but never defined\n");
}

}  // namespace
}  // namespace dk::app
