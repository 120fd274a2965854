#include "update/Download.h"

#include <windows.h>
#include <wininet.h>

#include <initializer_list>

namespace update {

namespace {

constexpr DWORD kPieceSize = 1024;
constexpr DWORD kTimeoutMs = 5000;

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
    ~InternetHandle()
    {
        if (handle_)
            InternetCloseHandle(handle_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET get() const { return handle_; }

private:
    HINTERNET handle_;
};

struct HttpAddress {
    std::string host;
    INTERNET_PORT port = 0;
    std::string object; // path and query
    bool secure = false;
};

bool CrackAddress(const std::string& address, HttpAddress& out)
{
    // Non-zero lengths without buffers: the parts come back as pointers into `address`.
    URL_COMPONENTSA parts = {};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = 1;
    parts.dwUrlPathLength = 1;
    parts.dwExtraInfoLength = 1;
    if (!InternetCrackUrlA(address.c_str(), static_cast<DWORD>(address.size()), 0, &parts))
        return false;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return false;
    out.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    out.port = parts.nPort;
    out.object.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    if (parts.lpszExtraInfo)
        out.object.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    out.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return !out.host.empty();
}

// The timeouts must be set on the request itself: Wine's WinINet passes those of the
// internet handle on to no request, and InternetOpenUrlA gives no chance to set them.
void BoundWaits(HINTERNET request)
{
    DWORD timeout = kTimeoutMs;
    for (DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        InternetSetOptionA(request, option, &timeout, sizeof timeout);
}

} // namespace

DownloadResult DownloadToFile(const std::string& address, const std::string& path)
{
    HttpAddress http;
    if (!CrackAddress(address, http))
        return DownloadResult::kUnreachable;
    InternetHandle internet(InternetOpenA("", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    InternetHandle connection(internet.get() ? InternetConnectA(internet.get(), http.host.c_str(), http.port, nullptr,
                                                                nullptr, INTERNET_SERVICE_HTTP, 0, 0)
                                             : nullptr);
    const DWORD flags = INTERNET_FLAG_RELOAD | (http.secure ? INTERNET_FLAG_SECURE : 0);
    InternetHandle request(connection.get() ? HttpOpenRequestA(connection.get(), "GET", http.object.c_str(),
                                                               nullptr, nullptr, nullptr, flags, 0)
                                            : nullptr);
    if (!request.get())
        return DownloadResult::kUnreachable;
    BoundWaits(request.get());
    if (!HttpSendRequestA(request.get(), nullptr, 0, nullptr, 0))
        return DownloadResult::kUnreachable;

    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return DownloadResult::kNotSaved;
    char piece[kPieceSize];
    DWORD read = 0;
    while (InternetReadFile(request.get(), piece, sizeof piece, &read) && read > 0) {
        DWORD written = 0;
        WriteFile(file, piece, read, &written, nullptr);
    }
    CloseHandle(file);
    return DownloadResult::kSaved;
}

} // namespace update
