// What the program asks of the machine: whether it is online, and whether an address may be
// handed to the system browser.
#pragma once

#include <cstddef>
#include <string>

namespace dk::app {

// The longest address handed to the browser.
inline constexpr std::size_t kMaxAddressBytes = 2000;

// True when a network interface other than loopback is up and running with an address.
bool any_interface_up();

// Why an address is not opened, "" for a web address: http or https, at most kMaxAddressBytes
// of UTF-8 text without spaces, control or direction characters, no user before the host, a host
// that is a host name (letters, digits and hyphens between single dots) or an IP address, and a
// port, if any, of 1 to 65535. Anything else (a file, a program's own scheme, an option-like
// text, an address without a host, one that shows one host and opens another) is refused, since
// the addresses come from a settings file.
std::string address_fault(const std::string& url);
bool web_address(const std::string& url);

// Why an address is not opened, as a message that shows it quoted and cut; "" for a web address.
std::string link_refusal(const std::string& url);

}  // namespace dk::app
