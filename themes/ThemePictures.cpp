/*
 * Derives from one partition's settings the list of picture files they refer to, as paths relative
 * to the program directory. Each group of settings is consulted only if its switch makes it count,
 * and every name found passes through one collector that filters and deduplicates it. The order of
 * the result follows the order in which the groups are read.
 */
#include "themes/ThemePictures.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "themes/PackagePaths.h"

#include <algorithm>

namespace themes {

namespace {

// A base image with this value stands for a random choice and names no file, so it must not become
// a path.
const char kRandomBaseImage[] = "随机";
const char kBackgroundExtension[] = ".png";

// Collects paths in the order they are added, dropping unsuitable names and repeats.
class PictureList {
public:
    void Add(const char* dir, const std::string& name)
    {
        if (!IsPlainFileName(name))
            return;
        const std::string path = std::string(dir) + "\\" + name;
        // Letter case is ignored because Windows treats A.png and a.png as one file. The folder is
        // part of the comparison, so equal names in two folders both stay.
        const bool known = std::any_of(paths_.begin(), paths_.end(),
                                       [&](const std::string& p) { return text::EqualsIgnoreCase(p, path); });
        if (!known)
            paths_.push_back(path);
    }
    // Moves the list out, so it is the last call on a collector.
    std::vector<std::string> Take() { return std::move(paths_); }

private:
    std::vector<std::string> paths_;
};

// "提示牌1.png_-350_-230": the picture is what comes before the last two '_' fields.
std::string IllustrationPicture(const std::string& entry)
{
    // For the example, y is the '_' before -230 and x the one before -350, which leaves 提示牌1.png.
    // An entry with fewer than two '_' is taken whole as the name.
    const size_t y = text::FindLast(entry, '_');
    if (y == std::string::npos)
        return entry;
    const size_t x = text::FindLast(entry.substr(0, y), '_');
    return x == std::string::npos ? entry : entry.substr(0, x);
}

} // namespace

std::vector<std::string> ThemePictures(const storage::DesktopConfig& config)
{
    namespace names = program::names;
    PictureList list;
    if (!config.wallpaper.randomWallpaper)
        list.Add(names::kWallpaperDir, config.wallpaper.fixedWallpaper);
    if (config.illustration.enabled)
        for (const std::string& entry : text::SplitText(config.illustration.content, '|'))
            list.Add(names::kIllustrationDir, IllustrationPicture(entry));
    if (config.icons.baseImageEffect && config.icons.baseImage != kRandomBaseImage)
        list.Add(names::kIconEffectDir, config.icons.baseImage);
    // Empty settings are skipped before the extension is added; otherwise an unset background
    // would yield a file called ".png".
    for (const std::string* background :
         {&config.nameBar.titleBackground, &config.nameBar.bodyBackground, &config.weather.weatherBackground,
          &config.weather.calendarBackground, &config.notice.titleBackground, &config.notice.bodyBackground,
          &config.notice.divider, &config.slogan.background})
        if (!background->empty())
            list.Add(names::kBackgroundDir, *background + kBackgroundExtension);
    return list.Take();
}

} // namespace themes
