#include "runtime/deskexe/LocalAddresses.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

namespace client {

std::vector<std::string> LocalIpv4Addresses()
{
    std::vector<std::string> addresses;
    ULONG size = 0;
    if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW || size == 0)
        return addresses;
    std::vector<unsigned char> buffer(size);
    auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    if (GetAdaptersInfo(adapters, &size) != NO_ERROR)
        return addresses;
    for (const IP_ADAPTER_INFO* adapter = adapters; adapter; adapter = adapter->Next) {
        for (const IP_ADDR_STRING* address = &adapter->IpAddressList; address; address = address->Next) {
            const std::string text = address->IpAddress.String;
            if (!text.empty() && text != "0.0.0.0")
                addresses.push_back(text);
        }
    }
    return addresses;
}

} // namespace client
