#include "update/Download.h"

#include "update/WinInet.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace update {

namespace {

// Only called once DownloadToFile has found the library.
const WinInet& Net()
{
    return *LoadWinInet();
}

constexpr DWORD kPieceSize = 1024;
// The longest single wait; the deadline may cut it shorter.
constexpr DWORD kTimeoutMs = 5000;
constexpr int kMaxRedirects = 5;
// Redirects are followed here, so that they can be counted.
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_AUTO_REDIRECT;

class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
    ~InternetHandle()
    {
        if (handle_)
            Net().InternetCloseHandle(handle_);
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
    if (!Net().InternetCrackUrlA(address.c_str(), static_cast<DWORD>(address.size()), 0, &parts))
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
void BoundWaits(HINTERNET request, const Deadline& deadline)
{
    // 0 would mean no timeout at all.
    DWORD timeout = std::max<DWORD>(1, std::min(kTimeoutMs, deadline.Remaining()));
    for (DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        Net().InternetSetOptionA(request, option, &timeout, sizeof timeout);
}

bool IsRedirect(DWORD status)
{
    return status == HTTP_STATUS_MOVED || status == HTTP_STATUS_REDIRECT || status == HTTP_STATUS_REDIRECT_METHOD ||
           status == HTTP_STATUS_REDIRECT_KEEP_VERB || status == HTTP_STATUS_PERMANENT_REDIRECT;
}

std::optional<DWORD> NumberHeader(HINTERNET request, DWORD query)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!Net().HttpQueryInfoA(request, query | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr))
        return std::nullopt;
    return value;
}

std::string TextHeader(HINTERNET request, DWORD query)
{
    std::string value(256, '\0');
    DWORD size = static_cast<DWORD>(value.size());
    if (!Net().HttpQueryInfoA(request, query, &value[0], &size, nullptr)) {
        // `size` is now what the value needs, its terminator included.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return std::string();
        value.assign(size, '\0');
        if (!Net().HttpQueryInfoA(request, query, &value[0], &size, nullptr))
            return std::string();
    }
    value.resize(size);
    return value;
}

// Where a Location header leads from `address`; it may be relative.
std::optional<std::string> Resolve(const std::string& address, const std::string& location)
{
    std::string next(INTERNET_MAX_URL_LENGTH, '\0');
    DWORD size = static_cast<DWORD>(next.size());
    if (location.empty() || !Net().InternetCombineUrlA(address.c_str(), location.c_str(), &next[0], &size, 0))
        return std::nullopt;
    next.resize(size);
    return next;
}

struct Answer {
    bool whole = false;    // a 200 answer with all of its body
    bool tooLarge = false; // a 200 answer whose body is longer than allowed
    std::string body;
};

Answer TooLarge()
{
    Answer answer;
    answer.tooLarge = true;
    return answer;
}

Answer ReadBody(HINTERNET request, const Deadline& deadline, size_t maxBytes)
{
    const std::optional<DWORD> length = NumberHeader(request, HTTP_QUERY_CONTENT_LENGTH);
    if (length && *length > maxBytes)
        return TooLarge();
    Answer answer;
    char piece[kPieceSize];
    // Only what has arrived is read: a read of a whole piece would wait for all of its
    // bytes, however slowly they come.
    for (;;) {
        if (deadline.Passed())
            return {};
        DWORD available = 0;
        if (!Net().InternetQueryDataAvailable(request, &available, 0, 0))
            return {};
        DWORD read = 0;
        if (available == 0 || !Net().InternetReadFile(request, piece, std::min(available, kPieceSize), &read) || read == 0)
            break;
        answer.body.append(piece, read);
        if (answer.body.size() > maxBytes)
            return TooLarge();
    }
    answer.whole = !length || answer.body.size() == *length;
    return answer;
}

// The GET along its redirects, on the helper thread.
Answer Fetch(std::string address, const Deadline& deadline, size_t maxBytes)
{
    InternetHandle internet(Net().InternetOpenA("", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!internet.get())
        return {};
    for (int redirects = 0; !deadline.Passed(); ++redirects) {
        HttpAddress http;
        if (!CrackAddress(address, http))
            return {};
        InternetHandle connection(Net().InternetConnectA(internet.get(), http.host.c_str(), http.port, nullptr, nullptr,
                                                   INTERNET_SERVICE_HTTP, 0, 0));
        InternetHandle request(connection.get()
                                   ? Net().HttpOpenRequestA(connection.get(), "GET", http.object.c_str(), nullptr, nullptr,
                                                      nullptr, kRequestFlags | (http.secure ? INTERNET_FLAG_SECURE : 0),
                                                      0)
                                   : nullptr);
        if (!request.get())
            return {};
        BoundWaits(request.get(), deadline);
        if (!Net().HttpSendRequestA(request.get(), nullptr, 0, nullptr, 0))
            return {};
        const DWORD status = NumberHeader(request.get(), HTTP_QUERY_STATUS_CODE).value_or(0);
        if (status == HTTP_STATUS_OK)
            return ReadBody(request.get(), deadline, maxBytes);
        if (!IsRedirect(status) || redirects == kMaxRedirects)
            return {};
        const std::optional<std::string> next = Resolve(address, TextHeader(request.get(), HTTP_QUERY_LOCATION));
        if (!next)
            return {};
        address = *next;
    }
    return {};
}

// What the helper thread hands back, shared with it: it may outlive the wait for it.
struct Job {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Answer answer;
};

bool SaveBody(const std::string& path, const std::string& body)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(file, body.data(), static_cast<DWORD>(body.size()), &written, nullptr) && written == body.size();
    CloseHandle(file);
    if (!whole)
        DeleteFileA(path.c_str());
    return whole;
}

} // namespace

DownloadResult DownloadToFile(const std::string& address, const std::string& path, const Deadline& deadline,
                              size_t maxBytes)
{
    // WinINet's timeouts bound each wait, not a server that keeps every wait short (one
    // byte of its headers at a time), so the download runs on a helper thread and this one
    // waits for it until the deadline. A helper still waiting then ends by itself later,
    // and what it gets is dropped.
    if (!LoadWinInet())
        return DownloadResult::kFailed;
    auto job = std::make_shared<Job>();
    try {
        std::thread([job, address, deadline, maxBytes] {
            Answer answer = Fetch(address, deadline, maxBytes);
            std::lock_guard<std::mutex> lock(job->mutex);
            job->answer = std::move(answer);
            job->finished = true;
            job->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        return DownloadResult::kFailed;
    }
    std::unique_lock<std::mutex> lock(job->mutex);
    if (!job->done.wait_for(lock, std::chrono::milliseconds(deadline.Remaining()), [&] { return job->finished; }))
        return DownloadResult::kFailed;
    if (job->answer.tooLarge)
        return DownloadResult::kTooLarge;
    if (!job->answer.whole)
        return DownloadResult::kFailed;
    return SaveBody(path, job->answer.body) ? DownloadResult::kSaved : DownloadResult::kNotSaved;
}

} // namespace update
