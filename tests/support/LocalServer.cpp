/*
 * Runs a small Python server as a separate Linux process for as long as a LocalServer object
 * lives. The constructor writes the script into the scratch directory, starts it and waits for the
 * info file, from which it reads the pid and the port. The destructor starts kill and waits for
 * the same file to vanish. That file is the state the two processes share: it appears once the
 * port is open and is removed after the port has been closed.
 */
#include "tests/support/LocalServer.h"

#include "tests/support/LinuxPrograms.h"

#include <windows.h>

#include "tests/support/LinuxPrograms.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Arguments: kind, directory to serve, file that holds "pid port" while it listens. On
// SIGTERM it closes its port and then removes that file. Its output goes nowhere, so that
// it never holds the output pipe of the test run, and it ends itself after a while should
// the test die without stopping it.
constexpr char kServerScript[] = R"(import functools, http.server, os, signal, socket, sys, threading, time
null = os.open(os.devnull, os.O_RDWR)
for fd in (0, 1, 2):
    os.dup2(null, fd)
kind, root, info = sys.argv[1:4]
threading.Timer(300, os._exit, (0,)).start()
REDIRECTS = (301, 302, 303, 307, 308)
class Handler(http.server.SimpleHTTPRequestHandler):
    def read(self, path):
        with open(os.path.join(root, *path.split("/")), "rb") as f:
            return f.read()
    def answer(self, status, headers, body):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)
    def trickle(self, data):
        for i in range(len(data)):
            self.wfile.write(data[i:i + 1])
            self.wfile.flush()
            time.sleep(2)
    def do_GET(self):
        way, _, rest = self.path.lstrip("/").partition("/")
        if way == "redirect":
            count, _, path = rest.partition("/")
            if int(count) > 0:
                location = "/redirect/%d/%s" % (int(count) - 1, path)
                return self.answer(REDIRECTS[int(count) % 5], [("Location", location), ("Content-Length", "0")], b"")
            return self.answer(200, [("Content-Length", str(len(self.read(path))))], self.read(path))
        if way == "loop":
            location = "http://%s%s" % (self.headers["Host"], self.path)
            return self.answer(302, [("Location", location), ("Content-Length", "0")], b"")
        if way == "status":
            code, _, path = rest.partition("/")
            body = self.read(path)
            return self.answer(int(code), [("Content-Type", "text/html"), ("Content-Length", str(len(body)))], body)
        if way == "nolength":
            return self.answer(200, [], self.read(rest))
        if way == "short":
            body = self.read(rest)
            return self.answer(200, [("Content-Length", str(len(body)))], body[:len(body) // 2])
        if way == "trickle":
            body = self.read(rest)
            self.answer(200, [("Content-Length", str(len(body)))], b"")
            return self.trickle(body)
        if way == "trickle-head":
            body = self.read(rest)
            return self.trickle(b"HTTP/1.0 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body) + body)
        return super().do_GET()
if kind == "files":
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    listener = server.socket
    serve = server.serve_forever
else:
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []
    def serve():
        while True:
            held.append(listener.accept()[0])
def stop(signum, frame):
    listener.close()
    os.remove(info)
    os._exit(0)
signal.signal(signal.SIGTERM, stop)
with open(info + ".part", "w") as f:
    f.write("%d %d" % (os.getpid(), listener.getsockname()[1]))
os.replace(info + ".part", info)
serve()
)";

constexpr char kPython[] = "Z:\\usr\\bin\\python3";
constexpr char kKill[] = "Z:\\bin\\kill";

} // namespace

LocalServer::LocalServer(Kind kind, const std::string& root)
{
    WriteFileBytes(work_ / "server.py", kServerScript);
    info_ = work_ / "server.info";
    // The script unpacks exactly three arguments, so a directory is passed for the silent kind
    // too, although only the file server reads it. An empty root means the scratch directory.
    StartLinuxProgram(kPython, "python3 \"" + UnixPath(work_ / "server.py") + "\" " +
                                   (kind == Kind::kFiles ? "files" : "silent") + " \"" +
                                   UnixPath(root.empty() ? work_.path() : root) + "\" \"" +
                                   UnixPath(info_) + "\"");
    // Up to 200 pauses of 50 ms, about 10 seconds. The script listens before it writes the file
    // and renames it into place complete, so once it exists both numbers can be read and a client
    // can connect.
    for (int i = 0; i < 200 && !PathExists(info_); ++i)
        Sleep(50);
    if (!PathExists(info_))
        throw std::runtime_error("the local server did not start");
    std::istringstream(ReadFileBytes(info_)) >> pid_ >> port_;
}

LocalServer::~LocalServer()
{
    // Without a signal name kill sends SIGTERM, the signal for which the script installs its
    // handler.
    StartLinuxProgram(kKill, "kill " + std::to_string(pid_));
    // This wait, at most about 5 seconds, lets the port close before the destructor returns;
    // UnusedPort relies on it.
    for (int i = 0; i < 100 && PathExists(info_); ++i)
        Sleep(50);
}

// The path goes in without a leading slash. With the file server, redirect/2/a.txt is answered
// with 303, redirect/1/a.txt with 302, and redirect/0/a.txt with the bytes of a.txt.
std::string LocalServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

// The temporary server lives until its port has been read and is destroyed before the function
// returns. Nothing reserves the number afterwards, so use it soon.
int UnusedPort()
{
    // The port of a server that has closed it.
    return LocalServer(LocalServer::Kind::kSilent).port();
}

void UnsetProxies()
{
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"}) {
        SetEnvironmentVariableA(name, nullptr);
        // The C runtime keeps its own copy of the environment, so both must be changed; a name
        // with nothing after the equals sign deletes the variable there.
        _putenv((std::string(name) + "=").c_str());
    }
}

} // namespace testing_support
