#include <gtest/gtest.h>

#include "app/system.h"

namespace dk::app {
namespace {

TEST(WebAddress, OnlyWebPagesAreHandedToTheBrowser) {
  for (const char* ok : {"https://example.org", "http://example.org/a?id=x&hl=tr", "HTTPS://Example.org/"})
    EXPECT_TRUE(web_address(ok)) << ok;
  for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help", "example.org",
                          "https://example.org/a b", "https://example.org/\n--x", "ftp://example.org",
                          "market://details?id=x"})
    EXPECT_FALSE(web_address(bad)) << bad;
}

}  // namespace
}  // namespace dk::app
