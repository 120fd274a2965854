#include "tests/support/LinuxLink.h"

#include <stdexcept>

#include "tests/support/LinuxPrograms.h"

namespace testing_support {

namespace {

// A shell word for a Unix path.
std::string Quoted(const std::string& path)
{
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

LinuxLink::LinuxLink(const std::string& link, const std::string& target) : unixLink_(Quoted(UnixPath(link)))
{
    std::string output;
    if (RunBashScript("ln -s " + Quoted(UnixPath(target)) + " " + unixLink_, 10000, output) != 0)
        throw std::runtime_error("cannot make the link " + link + ": " + output);
}

LinuxLink::~LinuxLink()
{
    // rm without -r removes a symbolic link and cannot remove a directory.
    std::string output;
    RunBashScript("rm -f " + unixLink_, 10000, output);
}

} // namespace testing_support
