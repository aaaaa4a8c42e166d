/*
 * Fixes which addresses web_address accepts for the browser and what link_refusal says of the
 * others. An accepted one has an http or https scheme, in upper or lower case, and a host;
 * link_refusal returns an empty string for an accepted address and a message otherwise.
 */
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

TEST(WebAddress, AnAddressWithoutAHostIsRefused) {
  for (const char* ok : {"http://example.org?id=x", "https://user@example.org:8080/a", "http://[::1]:80/", "http://a#b"})
    EXPECT_TRUE(web_address(ok)) << ok;
  // The store's address without a host, with its query added.
  for (const char* bad : {"http://?id=org.example&hl=tr", "https:///path", "http://#top", "http://user@/", "http://:80/",
                          "https://[]/", "http://user@:8080?x"})
    EXPECT_FALSE(web_address(bad)) << bad;
}

TEST(WebAddress, ARefusalShowsTheAddressQuotedAndCut) {
  EXPECT_EQ(link_refusal("https://example.org/"), "");
  const std::string refused = link_refusal("http://\x1b]0;owned\x07" + std::string(5000, 'a'));
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(refused.rfind("not opening 'http://\\x1b]0;owned\\x07aaa", 0), 0u) << refused;
  EXPECT_EQ(refused.find('\x1b'), std::string::npos);
  EXPECT_LT(refused.size(), 300u);
}

}  // namespace
}  // namespace dk::app
