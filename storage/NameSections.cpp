#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kNameSection = "名称配置";
const char* const kCafeNameKey = "网吧名称";
const char* const kBackgroundVisibleKey = "显示背景";
const char* const kMachineNumberKey = "显示机号";
const char* const kNumberOffsetKey = "机号偏移";
const char* const kPriceListKey = "收费标准";
const char* const kTitleBackgroundKey = "标题背景";
const char* const kBodyBackgroundKey = "正文背景";

// visible | text | colour | size | shadow | bold
std::string CaptionText(const CaptionLine& line)
{
    return JoinList({FlagText(line.visible, kOnWord), line.text, line.colour, IntText(line.size),
                     FlagText(line.shadow, kShadowWord), FlagText(line.bold, kBoldWord)});
}

void ReadCaption(const ini::IniDocument& doc, const std::string& section, const char* key, CaptionLine& line)
{
    std::vector<std::string> p;
    if (!ReadList(doc, section, key, 6, p))
        return;
    line.visible = FlagPart(p[0], kOnWord);
    line.text = p[1];
    line.colour = p[2];
    line.size = ToInt(p[3]);
    line.shadow = FlagPart(p[4], kShadowWord);
    line.bold = FlagPart(p[5], kBoldWord);
}

} // namespace

void ReadNameSection(const ini::IniDocument& doc, const std::string& partition, NameSettings& nameBar)
{
    const std::string s = SectionName(kNameSection, partition);
    ReadPosition(doc, s, nameBar.position);
    nameBar.titleBackground = doc.Get(s, kTitleBackgroundKey, "");
    nameBar.bodyBackground = doc.Get(s, kBodyBackgroundKey, "");

    // visible | colour | size | shadow | bold
    std::vector<std::string> p;
    TextStyle& style = nameBar.cafeNameStyle;
    if (ReadList(doc, s, kCafeNameKey, 5, p)) {
        style.visible = FlagPart(p[0], kOnWord);
        style.colour = p[1];
        style.size = ToInt(p[2]);
        style.shadow = FlagPart(p[3], kShadowWord);
        style.bold = FlagPart(p[4], kBoldWord);
    }
    style.backgroundVisible = ReadSwitch(doc, s, kBackgroundVisibleKey);
    ReadCaption(doc, s, kMachineNumberKey, nameBar.machineNumber);
    nameBar.numberOffset = ReadInt(doc, s, kNumberOffsetKey);
    ReadCaption(doc, s, kPriceListKey, nameBar.priceList);
}

void WriteNameSection(ini::IniDocument& doc, const std::string& partition, const NameSettings& nameBar)
{
    const std::string s = SectionName(kNameSection, partition);
    const TextStyle& style = nameBar.cafeNameStyle;
    doc.Set(s, kPositionKey, PositionText(nameBar.position));
    doc.Set(s, kCafeNameKey,
            JoinList({FlagText(style.visible, kOnWord), style.colour, IntText(style.size),
                      FlagText(style.shadow, kShadowWord), FlagText(style.bold, kBoldWord)}));
    doc.Set(s, kBackgroundVisibleKey, SwitchText(style.backgroundVisible));
    doc.Set(s, kMachineNumberKey, CaptionText(nameBar.machineNumber));
    doc.Set(s, kNumberOffsetKey, IntText(nameBar.numberOffset));
    doc.Set(s, kPriceListKey, CaptionText(nameBar.priceList));
    doc.Set(s, kTitleBackgroundKey, nameBar.titleBackground);
    doc.Set(s, kBodyBackgroundKey, nameBar.bodyBackground);
}

} // namespace storage
