#include "system/DesktopFolder.h"

#include <windows.h>
#include <shlobj.h>

namespace sys {

std::string UserDesktopFolder()
{
    char path[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path)))
        return "";
    return path;
}

} // namespace sys
