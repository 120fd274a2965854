#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kSloganSection = "公共标语";
const char* const kVisibleKey = "显示标语";
const char* const kContentKey = "标语内容";
const char* const kBackgroundKey = "背景";

} // namespace

void ReadSloganSection(const ini::IniDocument& doc, const std::string& partition, SloganSettings& slogan)
{
    const std::string s = SectionName(kSloganSection, partition);
    slogan.visible = ReadSwitch(doc, s, kVisibleKey);
    ReadPosition(doc, s, slogan.position);
    // text | colour | size | shadow | italic
    std::vector<std::string> p;
    if (ReadList(doc, s, kContentKey, 5, p)) {
        slogan.text = p[0];
        slogan.colour = p[1];
        slogan.size = ToInt(p[2]);
        slogan.shadow = FlagPart(p[3], kShadowWord);
        slogan.italic = FlagPart(p[4], kItalicWord);
    }
    slogan.background = doc.Get(s, kBackgroundKey, "");
}

void WriteSloganSection(ini::IniDocument& doc, const std::string& partition, const SloganSettings& slogan)
{
    const std::string s = SectionName(kSloganSection, partition);
    doc.Set(s, kVisibleKey, SwitchText(slogan.visible));
    doc.Set(s, kPositionKey, PositionText(slogan.position));
    doc.Set(s, kContentKey,
            JoinList({slogan.text, slogan.colour, IntText(slogan.size), FlagText(slogan.shadow, kShadowWord),
                      FlagText(slogan.italic, kItalicWord)}));
    doc.Set(s, kBackgroundKey, slogan.background);
}

} // namespace storage
