// desk.dll's test run: the partition's desktop at the primary screen's size, written to
// its "壁纸生成路径" and made this PC's wallpaper.
#include "runtime/deskdll/DeskDll.h"

#include "program/ProgramFiles.h"
#include "runtime/render/PartitionWallpaper.h"
#include "storage/DeskIni.h"

namespace deskdll {

std::string RenderAndApply(const std::string& partitionName)
{
    storage::DeskIni& ini = storage::TheDeskIni();
    ini.SetPath(LibraryDir() + program::names::kDeskIni);
    render::Scene scene;
    if (!render::LoadScene(ini, partitionName, scene))
        return "";
    return render::RenderAndSetWallpaper(scene).file;
}

} // namespace deskdll

extern "C" __declspec(dllexport) void __cdecl RunDesk(const char* partitionName)
{
    // Nothing may reach the host, which knows nothing of this library's exceptions.
    try {
        deskdll::RenderAndApply(partitionName ? partitionName : "");
    } catch (...) {
    }
}
