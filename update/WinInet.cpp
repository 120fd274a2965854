#include "update/WinInet.h"

#include "system/SystemLibrary.h"

#include <type_traits>

namespace update {

namespace {

constexpr char kLibrary[] = "wininet.dll";

template <typename Pointer>
bool Find(Pointer& pointer, const char* name)
{
    pointer = sys::SystemFunction<std::remove_pointer_t<Pointer>>(kLibrary, name);
    return pointer != nullptr;
}

} // namespace

const WinInet* LoadWinInet()
{
    static const WinInet* const loaded = [] {
        static WinInet api;
        const bool whole = Find(api.InternetOpenA, "InternetOpenA") && Find(api.InternetConnectA, "InternetConnectA") &&
                           Find(api.InternetCloseHandle, "InternetCloseHandle") &&
                           Find(api.InternetCrackUrlA, "InternetCrackUrlA") &&
                           Find(api.InternetCombineUrlA, "InternetCombineUrlA") &&
                           Find(api.InternetSetOptionA, "InternetSetOptionA") &&
                           Find(api.InternetQueryDataAvailable, "InternetQueryDataAvailable") &&
                           Find(api.InternetReadFile, "InternetReadFile") &&
                           Find(api.HttpOpenRequestA, "HttpOpenRequestA") &&
                           Find(api.HttpSendRequestA, "HttpSendRequestA") && Find(api.HttpQueryInfoA, "HttpQueryInfoA");
        return whole ? &api : nullptr;
    }();
    return loaded;
}

} // namespace update
