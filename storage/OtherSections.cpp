#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kResolutionSection = "设分辨率";
const char* const kEnabledKey = "是否开启";
const char* const kResolutionKey = "分辨率大小";

const char* const kOtherSection = "其它功能";
const char* const kRightClickKey = "右键菜单";
const char* const kStartAtBootKey = "开机启动";
const char* const kTransparentLabelsKey = "标签透明";
const char* const kShortcutKey = "桌面快捷";
const char* const kOutputPathKey = "生成路径";

} // namespace

void ReadOtherSections(const ini::IniDocument& doc, const std::string& partition, OtherSettings& other)
{
    const std::string r = SectionName(kResolutionSection, partition);
    other.setResolution = ReadSwitch(doc, r, kEnabledKey);
    other.resolution = doc.Get(r, kResolutionKey, "");

    const std::string o = SectionName(kOtherSection, partition);
    other.rightClickMenu = ReadSwitch(doc, o, kRightClickKey);
    other.startAtBoot = ReadSwitch(doc, o, kStartAtBootKey);
    other.transparentLabels = ReadSwitch(doc, o, kTransparentLabelsKey);
    other.outputPath = doc.Get(o, kOutputPathKey, "");
    // switch | shortcut name
    std::vector<std::string> p;
    if (ReadList(doc, o, kShortcutKey, 2, p, "0|0")) {
        other.desktopShortcut = FlagPart(p[0], kOnWord);
        other.shortcutName = p[1];
    }
}

void WriteOtherSections(ini::IniDocument& doc, const std::string& partition, const OtherSettings& other)
{
    const std::string r = SectionName(kResolutionSection, partition);
    doc.Set(r, kEnabledKey, SwitchText(other.setResolution));
    doc.Set(r, kResolutionKey, other.resolution);

    const std::string o = SectionName(kOtherSection, partition);
    doc.Set(o, kRightClickKey, SwitchText(other.rightClickMenu));
    doc.Set(o, kStartAtBootKey, SwitchText(other.startAtBoot));
    doc.Set(o, kTransparentLabelsKey, SwitchText(other.transparentLabels));
    doc.Set(o, kShortcutKey, JoinList({SwitchText(other.desktopShortcut), other.shortcutName}));
    doc.Set(o, kOutputPathKey, other.outputPath);
}

} // namespace storage
