#pragma once
// This PC's desktop wallpaper.
#include <string>

namespace render {

// Makes the picture file at `path` the wallpaper, saved in the user's settings and
// announced to the running programs. The system's result.
bool SetDesktopWallpaper(const std::string& path);
// The wallpaper file the user's settings name, "" for none.
std::string CurrentDesktopWallpaper();

// Creates the directory of `file` and every missing directory above it. True when it
// exists afterwards.
bool CreateDirectoryOf(const std::string& file);
// The user's temporary directory + `name`.
std::string TempFilePath(const std::string& name);

} // namespace render
