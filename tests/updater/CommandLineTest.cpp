// How the updater reads the command line the configuration program gives it, and which
// program directory it works on.
#include "updater/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Addresses = std::vector<std::string>;

TEST(UpdaterCommandLineTest, AddressesFollowTheUpdatersOwnPath)
{
    const std::string module = "C:\\澜岳 桌面\\update\\deskUpdate.exe";
    struct Case {
        std::string commandLine;
        Addresses addresses;
    };
    const Case cases[] = {
        // As the program writes it: the path unquoted, blanks and all.
        {module + " http://h/desk.dll", {"http://h/desk.dll"}},
        {module + " http://h/desk.exe|http://h/desk.dll|http://h/x.exe",
         {"http://h/desk.exe", "http://h/desk.dll", "http://h/x.exe"}},
        {"C:\\澜岳 桌面\\UPDATE\\DESKUPDATE.EXE http://h/a|http://h/b", {"http://h/a", "http://h/b"}},
        {"\"" + module + "\" http://h/a", {"http://h/a"}},
        {"deskUpdate.exe http://h/a", {"http://h/a"}},
        {module + " http://h/a||http://h/b|\r\n", {"http://h/a", "http://h/b"}},
        {module, {}},
        {module + "  ", {}},
        {"\"" + module, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.addresses, updater::AddressesOnCommandLine(c.commandLine, module)) << c.commandLine;
}

TEST(UpdaterCommandLineTest, TheProgramDirectoryIsTheOneAboveTheUpdateDirectory)
{
    struct Case {
        std::string modulePath, programDir;
    };
    const Case cases[] = {
        {"C:\\澜岳 桌面\\update\\deskUpdate.exe", "C:\\澜岳 桌面\\"},
        {"D:\\网吧\\Update\\deskUpdate.exe", "D:\\网吧\\"},
        {"C:\\update\\deskUpdate.exe", "C:\\"},
        // Not the copy the program starts: no directory of its own may be changed.
        {"C:\\澜岳 桌面\\deskupdate.exe", ""},
        {"C:\\updates\\deskUpdate.exe", ""},
        {"deskUpdate.exe", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.programDir, updater::ProgramDirOfUpdater(c.modulePath)) << c.modulePath;
}

} // namespace
