// Takes away root's rights for a scope, so that file and folder modes apply to the test as to a
// user (tests may run as root).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace dk::test {

class AsNobody {
 public:
  AsNobody() : was_root_(::geteuid() == 0) {
    if (was_root_) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  ~AsNobody() {
    if (was_root_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;

 private:
  bool was_root_;
};

}  // namespace dk::test
