#pragma once
// The picture files a partition's configuration names, which its theme package carries.
#include "storage/DesktopConfig.h"

#include <string>
#include <vector>

namespace themes {

// Paths relative to the program directory, each once: the fixed wallpaper when the
// wallpaper is not random; the illustrations when they are on; the icon effect's base
// picture when the effect is on and names one; every 数据\背景 picture (stored without
// ".png"). Names that are not plain file names are left out: they would leave their folder.
std::vector<std::string> ThemePictures(const storage::DesktopConfig& config);

} // namespace themes
