/*
 * Renders a scene at screen size, saves the picture and hands the saved file to the system as
 * wallpaper. Each step that fails ends the run with its reason in the outcome, except the first
 * save, which falls back to a temporary file.
 */
#include "runtime/render/PartitionWallpaper.h"

#include <windows.h>

#include "runtime/render/Canvas.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/GdiplusSession.h"
#include "runtime/render/Wallpaper.h"

namespace render {

const char* const kFallbackWallpaperName = "desk.bmp";

namespace {

bool WriteTo(Canvas& canvas, const std::string& path)
{
    // Evaluated left to right, so no directory is made for a path that the first test refuses.
    return IsSupportedOutput(path) && CreateDirectoryOf(path) && canvas.Save(path);
}

} // namespace

WallpaperOutcome RenderAndSetWallpaper(const Scene& scene)
{
    WallpaperOutcome outcome;
    // Declared before the canvas so that it is destroyed after it.
    GdiplusSession gdiplus;
    if (!gdiplus.Started()) {
        outcome.failure = "GDI+ 无法启动";
        return outcome;
    }
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0) {
        outcome.failure = "没有屏幕";
        return outcome;
    }
    Canvas canvas(width, height);
    RenderDesktop(scene, CurrentFacts(), canvas);

    std::string path = scene.partition.other.outputPath;
    if (!WriteTo(canvas, path)) {
        path = TempFilePath(kFallbackWallpaperName);
        if (!canvas.Save(path)) {
            outcome.failure = "无法写入 " + scene.partition.other.outputPath + " 或 " + path;
            return outcome;
        }
    }
    if (!SetDesktopWallpaper(path)) {
        outcome.failure = "无法设为壁纸：" + path;
        return outcome;
    }
    outcome.file = path;
    return outcome;
}

} // namespace render
