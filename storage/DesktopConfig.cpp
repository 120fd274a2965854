#include "storage/DesktopConfig.h"

#include "system/SystemInfo.h"

namespace storage {

const char* const kSingleMachineRemark = "注：此配置适合不分区或未分区的机器";

std::string DefaultBaseImageSize(const sys::SystemFacts& facts)
{
    if (facts.osKnown && facts.osKind == sys::kWindowsXp)
        return facts.shellIconSize > 40 ? "92*92*-20*-6" : "76*76*-20*-6";
    if (facts.osKnown && (facts.osKind == sys::kWindows7 || facts.osKind == sys::kWindows7Wow64)) {
        if (facts.shellIconSize < 32)
            return "76*86*0*-4";
        return facts.shellIconSize == 32 ? "78*95*0*-4" : "108*150*0*-4";
    }
    return "76*76*-20*-6";
}

std::unique_ptr<DesktopConfig> NewDesktopConfig(const sys::SystemFacts& facts)
{
    auto record = std::make_unique<DesktopConfig>();
    record->icons.baseImageSize = DefaultBaseImageSize(facts);
    return record;
}

void copyDisplaySettings(DesktopConfig& target, const DesktopConfig& source)
{
    target.skin = source.skin;
    target.wallpaper = source.wallpaper;
    target.notice = source.notice;
    target.other = source.other;
    target.slogan = source.slogan;
    target.sticker = source.sticker;
    target.illustration = source.illustration;
    target.nameBar = source.nameBar;
    target.weather = source.weather;
    target.icons = source.icons;
}

} // namespace storage
