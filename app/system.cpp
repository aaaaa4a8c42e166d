/*
 * Answers two questions about the machine and its links: whether a network interface is usable,
 * found by walking the system's interface list, and whether a text is a web address, found by
 * peeling it down to its host.
 */
#include "app/system.h"

#include <ifaddrs.h>
#include <net/if.h>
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

bool web_address(const std::string& url) {
  std::string lower(url.substr(0, 8));
  // Taken as unsigned char because tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t rest = 0;
  if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else
    return false;
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return false;
  // The host: what stands between the scheme and the path, query or fragment, without a user name
  // before '@' and a port after ':'. An address without one ("http://?id=...") is refused.
  std::string authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
  // Done before the port is cut, since "user:pw@host" has a colon in the user part.
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host = authority;
  if (!host.empty() && host.front() == '[') {
    // "[::1]:80" gives "::1"; without its closing bracket the host becomes empty and is refused.
    const auto close = host.find(']');
    host = close == std::string::npos ? "" : host.substr(1, close - 1);
  } else if (const auto colon = host.find(':'); colon != std::string::npos) {
    host.erase(colon);
  }
  return !host.empty();
}

std::string link_refusal(const std::string& url) {
  if (web_address(url)) return "";
  return "not opening " + echo_text(url) + ": only http and https addresses with a host are opened";
}

}  // namespace dk::app
