#pragma once
// This PC's IPv4 addresses.
#include <string>
#include <vector>

namespace client {

// Every IPv4 address of every adapter, in the order the system lists them, as dotted
// texts; adapters without an address are left out.
std::vector<std::string> LocalIpv4Addresses();

} // namespace client
