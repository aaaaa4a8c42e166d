#include "app/system.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>

#include "app/echo.h"

namespace dk::app {

bool any_interface_up() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface without an address can be listed with a null pointer here.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = a->ifa_flags;
    // The loop ends at the first interface that passes.
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return up;
}

namespace {

bool ascii_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Characters that change the direction of the text around them, so that an address would show
// otherwise than it reads: the marks and the embeddings, overrides and isolates.
bool direction_control(char32_t cp) {
  return cp == 0x061c || cp == 0x200e || cp == 0x200f || (cp >= 0x202a && cp <= 0x202e) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

// A host name: labels of letters, digits and hyphens (not at either end of a label), 63 bytes at
// most, between single dots, with a dot allowed at the very end; 253 bytes in all. A name whose
// last label is all digits would be read as an address, so it is refused unless it is one.
bool host_name(const std::string& host) {
  std::string name = host;
  if (!name.empty() && name.back() == '.') name.pop_back();
  if (name.empty() || name.size() > 253) return false;
  std::size_t at = 0;
  bool numeric_last = false;
  while (at <= name.size()) {
    std::size_t end = name.find('.', at);
    if (end == std::string::npos) end = name.size();
    const std::string label = name.substr(at, end - at);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return ascii_alnum(c) || c == '-'; })) return false;
    numeric_last = std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
    at = end + 1;
  }
  in_addr v4{};
  return !numeric_last || ::inet_pton(AF_INET, name.c_str(), &v4) == 1;
}

}  // namespace

std::string address_fault(const std::string& url) {
  if (url.size() > kMaxAddressBytes) return "it is longer than " + std::to_string(kMaxAddressBytes) + " bytes";
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t rest = 0;
  if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else
    return "only http and https addresses are opened";
  for (std::size_t at = 0; at < url.size();) {
    char32_t cp = 0;
    const std::size_t n = utf8_sequence(url, at, cp);
    if (n == 0) return "it is not UTF-8 text";
    if (cp <= 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xa0) || direction_control(cp))
      return "it holds a space, a control character or a direction mark";
    at += n;
  }
  // The authority: what stands between the scheme and the path, query or fragment.
  const std::string authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  // "https://bank.example@evil.example/" opens evil.example.
  if (authority.find('@') != std::string::npos) return "it names a user before the host";
  std::string host = authority, port;
  if (!host.empty() && host.front() == '[') {
    const auto close = host.find(']');
    if (close == std::string::npos) return "its host is not a host name or an address";
    const std::string after = host.substr(close + 1);
    host = host.substr(1, close - 1);
    if (!after.empty() && after.front() != ':') return "its host is not a host name or an address";
    if (!after.empty()) port = after.substr(1), port.insert(0, ":");
    in6_addr v6{};
    if (!host.empty() && ::inet_pton(AF_INET6, host.c_str(), &v6) != 1)
      return "its host is not a host name or an address";
  } else if (const auto colon = host.find(':'); colon != std::string::npos) {
    port = host.substr(colon);
    host.erase(colon);
    if (!host.empty() && !host_name(host)) return "its host is not a host name or an address";
  } else if (!host.empty() && !host_name(host)) {
    return "its host is not a host name or an address";
  }
  if (host.empty()) return "it has no host";
  if (!port.empty()) {
    const std::string digits = port.substr(1);
    const bool number = !digits.empty() && digits.size() <= 5 &&
                        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number || std::stol(digits) < 1 || std::stol(digits) > 65535) return "its port is not 1 to 65535";
  }
  return "";
}

bool web_address(const std::string& url) { return address_fault(url).empty(); }

std::string link_refusal(const std::string& url) {
  const std::string fault = address_fault(url);
  if (fault.empty()) return "";
  return "not opening " + echo_text(url) + ": " + fault;
}

}  // namespace dk::app
