#include "program/ProgramFiles.h"

#include <windows.h>

#include "framework/Text.h"

namespace program {

namespace {
std::string& DirOverride()
{
    static std::string dir;
    return dir;
}
} // namespace

std::string GetProgramDir()
{
    if (!DirOverride().empty())
        return DirOverride();
    char path[260];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string dir(path, n);
    // A GBK trail byte can be '\\': find the separator by characters.
    size_t cut = text::FindLast(dir, '\\');
    return cut == std::string::npos ? std::string() : dir.substr(0, cut + 1);
}

void SetProgramDirForTesting(const std::string& dir)
{
    DirOverride() = dir;
    if (!dir.empty() && text::FindLast(dir, '\\') != dir.size() - 1)
        DirOverride() += '\\';
}

std::string ProgramPath(const std::string& name)
{
    return GetProgramDir() + name;
}

} // namespace program
