#pragma once
// A partition's desktop made this PC's wallpaper: what the test run and the client program
// both do.
#include "runtime/render/Scene.h"

#include <string>

namespace render {

// Where the picture goes when the partition's "壁纸生成路径" cannot be written: this name
// in the user's temporary directory.
extern const char* const kFallbackWallpaperName; // "desk.bmp"

struct WallpaperOutcome {
    std::string file;    // the file that became the wallpaper, "" when none did
    std::string failure; // why not, when none did
};

// Renders the scene at the primary screen's size into its "壁纸生成路径" (or the fallback
// file) and makes that the wallpaper.
WallpaperOutcome RenderAndSetWallpaper(const Scene& scene);

} // namespace render
