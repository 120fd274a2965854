#include "system/DesktopFolder.h"

#include <windows.h>
#include <shlobj.h>

#include "system/SystemLibrary.h"

namespace sys {

std::string UserDesktopFolder()
{
    static const auto folderPath = SystemFunction<decltype(SHGetFolderPathA)>("shell32.dll", "SHGetFolderPathA");
    char path[MAX_PATH] = "";
    if (!folderPath || FAILED(folderPath(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path)))
        return "";
    return path;
}

} // namespace sys
