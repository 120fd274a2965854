#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kEffectSection = "图标效果";
const char* const kSidebarEffectKey = "边栏效果";
const char* const kSidebarWidthKey = "边栏宽度";
const char* const kBaseImageEffectKey = "底图效果";
const char* const kBaseImageKey = "底图背景";
const char* const kBaseImageSizeKey = "底图大小";

const char* const kArrangeSection = "图标排列";
const char* const kEnabledKey = "是否开启";
const char* const kLayoutKey = "图标数据";
const char* const kArrangeCountKey = "排列次数";

const char* const kSyncSection = "同步桌面";
const char* const kCleanSurplusKey = "对比清理";
const char* const kSyncDirectoryKey = "同步目录";

} // namespace

void ReadIconSections(const ini::IniDocument& doc, const std::string& partition, IconSettings& icons)
{
    const std::string e = SectionName(kEffectSection, partition);
    icons.sidebarEffect = ReadSwitch(doc, e, kSidebarEffectKey);
    icons.sidebarWidth = doc.GetInt(e, kSidebarWidthKey, 260);
    icons.baseImageEffect = ReadSwitch(doc, e, kBaseImageEffectKey);
    icons.baseImage = doc.Get(e, kBaseImageKey, "");
    icons.baseImageSize = doc.Get(e, kBaseImageSizeKey, "");

    const std::string a = SectionName(kArrangeSection, partition);
    icons.arrangeEnabled = ReadSwitch(doc, a, kEnabledKey);
    icons.layoutGuid = doc.Get(a, kLayoutKey, "");
    icons.arrangeCount = doc.GetInt(a, kArrangeCountKey, 1);

    const std::string s = SectionName(kSyncSection, partition);
    icons.syncEnabled = ReadStrictSwitch(doc, s, kEnabledKey);
    icons.cleanSurplus = ReadStrictSwitch(doc, s, kCleanSurplusKey);
    icons.syncDirectory = doc.Get(s, kSyncDirectoryKey, "");
}

void WriteIconSections(ini::IniDocument& doc, const std::string& partition, const IconSettings& icons)
{
    const std::string e = SectionName(kEffectSection, partition);
    doc.Set(e, kSidebarEffectKey, SwitchText(icons.sidebarEffect));
    doc.Set(e, kSidebarWidthKey, IntText(icons.sidebarWidth));
    doc.Set(e, kBaseImageEffectKey, SwitchText(icons.baseImageEffect));
    doc.Set(e, kBaseImageKey, icons.baseImage);
    doc.Set(e, kBaseImageSizeKey, icons.baseImageSize);

    const std::string a = SectionName(kArrangeSection, partition);
    doc.Set(a, kEnabledKey, SwitchText(icons.arrangeEnabled));
    doc.Set(a, kLayoutKey, icons.layoutGuid);
    doc.Set(a, kArrangeCountKey, IntText(icons.arrangeCount));

    const std::string s = SectionName(kSyncSection, partition);
    doc.Set(s, kEnabledKey, SwitchText(icons.syncEnabled));
    doc.Set(s, kCleanSurplusKey, SwitchText(icons.cleanSurplus));
    doc.Set(s, kSyncDirectoryKey, icons.syncDirectory);
}

} // namespace storage
