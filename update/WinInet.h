#pragma once
// WinINet, loaded by the first download rather than with the program, so that start-up
// loads it on the update check's own thread.
#include <windows.h>
#include <wininet.h>

namespace update {

// The functions the downloads call.
struct WinInet {
    decltype(&::InternetOpenA) InternetOpenA;
    decltype(&::InternetConnectA) InternetConnectA;
    decltype(&::InternetCloseHandle) InternetCloseHandle;
    decltype(&::InternetCrackUrlA) InternetCrackUrlA;
    decltype(&::InternetCombineUrlA) InternetCombineUrlA;
    decltype(&::InternetSetOptionA) InternetSetOptionA;
    decltype(&::InternetQueryDataAvailable) InternetQueryDataAvailable;
    decltype(&::InternetReadFile) InternetReadFile;
    decltype(&::HttpOpenRequestA) HttpOpenRequestA;
    decltype(&::HttpSendRequestA) HttpSendRequestA;
    decltype(&::HttpQueryInfoA) HttpQueryInfoA;
};

// Loads the library on the first call; nullptr when it or one of the functions is missing.
const WinInet* LoadWinInet();

} // namespace update
