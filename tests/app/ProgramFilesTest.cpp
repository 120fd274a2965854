#include "app/ProgramFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/Scratch.h"

namespace {

using testing_support::ScratchDir;

std::string ModuleFileName()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path, n);
    return full.substr(full.find_last_of('\\') + 1);
}

TEST(ProgramFilesTest, ProgramDirIsTheExecutablesDirectoryWithBackslash)
{
    std::string dir = app::GetProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ('\\', dir.back());
    // Names appended with a leading backslash give a doubled separator, which works.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((dir + "\\" + ModuleFileName()).c_str()));
    EXPECT_EQ(dir + app::names::kDeskIni, app::ProgramPath(app::names::kDeskIni));
}

TEST(ProgramFilesTest, TestsCanPointTheProgramDirElsewhere)
{
    std::string real = app::GetProgramDir();
    ScratchDir scratch;
    app::SetProgramDirForTesting(scratch.path());
    EXPECT_EQ(scratch.path(), app::GetProgramDir());
    EXPECT_EQ(scratch.path() + "desk.ini", app::ProgramPath("desk.ini"));

    std::string withoutBackslash = scratch.path().substr(0, scratch.path().size() - 1);
    app::SetProgramDirForTesting(withoutBackslash);
    EXPECT_EQ(scratch.path(), app::GetProgramDir());

    // A directory whose last character has the trail byte '\\' still gets its separator.
    app::SetProgramDirForTesting("C:\\淺");
    EXPECT_EQ("C:\\淺\\", app::GetProgramDir());

    app::SetProgramDirForTesting("");
    EXPECT_EQ(real, app::GetProgramDir());
}

TEST(ProgramFilesTest, ProductFilesInUpdateOrder)
{
    EXPECT_EQ((std::vector<std::string>{"desk.exe", "desk.dll", "配置程序.exe", "deskupdate.exe"}),
              app::ProductFiles());
}

} // namespace
