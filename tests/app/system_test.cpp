#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  for (const char* ok : {"http://example.org?id=x", "https://example.org:8080/a", "http://[::1]:80/", "http://a#b"})
    EXPECT_TRUE(web_address(ok)) << ok;
  // The store's address without a host, with its query added.
  for (const char* bad : {"http://?id=org.example&hl=tr", "https:///path", "http://#top", "http://user@/", "http://:80/",
                          "https://[]/", "http://user@:8080?x"})
    EXPECT_FALSE(web_address(bad)) << bad;
}

TEST(WebAddress, OnlyHostNamesAndAddressesWithoutAUserOrABadPortAreOpened) {
  const std::string long_path = "https://example.org/" + std::string(kMaxAddressBytes - 20, 'a');
  ASSERT_EQ(long_path.size(), kMaxAddressBytes);
  for (const std::string& ok : std::vector<std::string>{
           "https://www.example.org/", "https://a-b.example.org.:443/x", "http://192.0.2.1:65535/",
        "http://[2001:db8::1]/", "https://tr.example.org/wiki/Ba\xc4\x9flama", "https://EXAMPLE.org/%41", long_path})
    EXPECT_EQ(address_fault(ok), "") << ok;
  struct Case {
    std::string url, fault;
  };
  const std::string host = "its host is not a host name or an address";
  const Case cases[] = {
      {"https://www.example.org@evil.example/", "it names a user before the host"},
      {"https://user:pass@example.org/", "it names a user before the host"},
      {"https://example.org\\@evil.example/", "it names a user before the host"},
      {"https://ex%61mple.org/", host},
      {"https://example..org/", host},
      {"https://.example.org/", host},
      {"https://`id`.example.org/", host},
      {"https://-a.example.org/", host},
      {"https://a_b.example.org/", host},
      {"https://example.org\\evil/", host},
      {"https://b\xc3\xbc" "cher.example/", host},        // not in its ASCII form
      {"http://999.1.1.1/", host},
      {"http://1.2.3/", host},
      {"http://1/", host},
      {"http://[fe80::1%25eth0]/", host},
      {"http://[::1]x/", host},
      {"https://" + std::string(64, 'a') + ".example/", host},
      {"https://example.org\xe2\x80\xae/gro.elpmaxe", "it holds a space, a control character or a direction mark"},
      {"https://exa\xc2\x85mple.org/", "it holds a space, a control character or a direction mark"},
      {"https://example.org/\xe2\x81\xa6", "it holds a space, a control character or a direction mark"},
      {"https://example.org/\xff", "it is not UTF-8 text"},
      {"http://example.org:65536/", "its port is not 1 to 65535"},
      {"http://example.org:0/", "its port is not 1 to 65535"},
      {"http://example.org:99999999999999999999/", "its port is not 1 to 65535"},
      {"http://example.org:/", "its port is not 1 to 65535"},
      {"http://example.org:8o/", "its port is not 1 to 65535"},
      {long_path + "a", "it is longer than 2000 bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(address_fault(c.url), c.fault) << c.url;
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
