/*
 * Checks where the program's directory is found, how it is joined with file names and in which
 * order the product's files are listed. The override used by the second test is shared by the
 * whole process, so that test ends by restoring the real directory.
 */
#include "program/ProgramFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using testing_support::ScratchDir;

std::string ModuleFileName()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path, n);
    // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, which returns the
    // whole name.
    return full.substr(full.find_last_of('\\') + 1);
}

TEST(ProgramFilesTest, ProgramDirIsTheExecutablesDirectoryWithBackslash)
{
    std::string dir = program::GetProgramDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ('\\', dir.back());
    // Names appended with a leading backslash give a doubled separator, which works.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((dir + "\\" + ModuleFileName()).c_str()));
    EXPECT_EQ(dir + program::names::kDeskIni, program::ProgramPath(program::names::kDeskIni));
}

TEST(ProgramFilesTest, TestsCanPointTheProgramDirElsewhere)
{
    std::string real = program::GetProgramDir();
    ScratchDir scratch;
    program::SetProgramDirForTesting(scratch.path());
    EXPECT_EQ(scratch.path(), program::GetProgramDir());
    EXPECT_EQ(scratch.path() + "desk.ini", program::ProgramPath("desk.ini"));

    // The scratch path ends in a backslash; without it the setter has to add one, giving the same
    // directory as before.
    std::string withoutBackslash = scratch.path().substr(0, scratch.path().size() - 1);
    program::SetProgramDirForTesting(withoutBackslash);
    EXPECT_EQ(scratch.path(), program::GetProgramDir());

    // A directory whose last character has the trail byte '\\' still gets its separator.
    program::SetProgramDirForTesting("C:\\淺");
    EXPECT_EQ("C:\\淺\\", program::GetProgramDir());

    program::SetProgramDirForTesting("");
    EXPECT_EQ(real, program::GetProgramDir());
}

TEST(ProgramFilesTest, ProductFilesInUpdateOrder)
{
    // Comparing whole vectors checks the order as well as the names.
    EXPECT_EQ((std::vector<std::string>{"desk.exe", "desk.dll", "配置程序.exe", "deskupdate.exe"}),
              program::ProductFiles());
}

} // namespace
