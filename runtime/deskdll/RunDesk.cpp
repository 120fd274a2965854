// desk.dll's test run: the partition's desktop at the primary screen's size, written to
// its "壁纸生成路径" and made this PC's wallpaper.
#include "runtime/deskdll/DeskDll.h"

#include <windows.h>

#include "program/ProgramFiles.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/GdiplusSession.h"
#include "runtime/render/Wallpaper.h"
#include "storage/DeskIni.h"

namespace deskdll {

namespace {

// Where the picture goes when the configured path cannot be written.
const char kFallbackName[] = "desk.bmp";

bool WriteTo(render::Canvas& canvas, const std::string& path)
{
    return render::IsSupportedOutput(path) && render::CreateDirectoryOf(path) && canvas.Save(path);
}

} // namespace

std::string RenderAndApply(const std::string& partitionName)
{
    render::GdiplusSession gdiplus;
    if (!gdiplus.Started())
        return "";
    storage::DeskIni& ini = storage::TheDeskIni();
    ini.SetPath(LibraryDir() + program::names::kDeskIni);
    render::Scene scene;
    if (!render::LoadScene(ini, partitionName, scene))
        return "";

    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0)
        return "";
    render::Canvas canvas(width, height);
    render::RenderDesktop(scene, render::CurrentFacts(), canvas);

    std::string path = scene.partition.other.outputPath;
    if (!WriteTo(canvas, path)) {
        path = render::TempFilePath(kFallbackName);
        if (!canvas.Save(path))
            return "";
    }
    return render::SetDesktopWallpaper(path) ? path : "";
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
