#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace dk {
namespace {

TEST(World, CreatesPlacedInstancesInOrder) {
  HeadlessPlatform hp;
  World& w = hp.world();
  std::vector<std::string> order;
  w.define("a").create = [&](World&, Instance& i) { order.push_back("a" + std::to_string((int)i.x)); };
  w.define("b").create = [&](World&, Instance&) { order.push_back("b"); };
  w.add_room({"r", {{"a", 1, 0}, {"b", 0, 0}, {"a", 2, 0}}, nullptr});
  w.start("r");
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "b", "a2"}));
  EXPECT_EQ(w.count("a"), 2);
}

}  // namespace
}  // namespace dk
