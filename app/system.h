// What the program asks of the machine: whether it is online, and whether an address may be
// handed to the system browser.
#pragma once

#include <string>

namespace dk::app {

// True when a network interface other than loopback is up and running with an address.
bool any_interface_up();

// Only web addresses are opened: http or https with a host, and no spaces or control characters.
// Anything else (a file, a program's own scheme, an option-like text, an address without a host)
// is refused, since the addresses come from a settings file.
bool web_address(const std::string& url);

// Why an address is not opened, as a message that shows it quoted and cut; "" for a web address.
std::string link_refusal(const std::string& url);

}  // namespace dk::app
