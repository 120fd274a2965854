#include "runtime/render/Wallpaper.h"

#include <windows.h>

#include "framework/Text.h"

namespace render {

bool SetDesktopWallpaper(const std::string& path)
{
    return SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path.c_str()),
                                 SPIF_UPDATEINIFILE | SPIF_SENDWININICHANGE) != FALSE;
}

std::string CurrentDesktopWallpaper()
{
    char path[MAX_PATH] = "";
    if (!SystemParametersInfoA(SPI_GETDESKWALLPAPER, sizeof path, path, 0))
        return "";
    return path;
}

bool CreateDirectoryOf(const std::string& file)
{
    const size_t last = text::FindLast(file, '\\');
    if (last == std::string::npos || last == 0)
        return true;
    const std::string dir = file.substr(0, last);
    // Each directory from the top down; those that exist fail harmlessly.
    for (size_t at = text::Find(dir, '\\'); at != std::string::npos; at = text::Find(dir, '\\', at + 1))
        CreateDirectoryA(dir.substr(0, at).c_str(), nullptr);
    CreateDirectoryA(dir.c_str(), nullptr);
    const DWORD attributes = GetFileAttributesA(dir.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string TempFilePath(const std::string& name)
{
    char dir[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof dir, dir);
    if (n == 0 || n > MAX_PATH)
        return name;
    return std::string(dir, n) + name;
}

} // namespace render
