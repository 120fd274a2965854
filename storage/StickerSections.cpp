#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kStickerSection = "节日贴图";
const char* const kIllustrationSection = "壁纸插图";
const char* const kEnabledKey = "是否开启";
const char* const kPictureKey = "节日图片";
const char* const kStartDateKey = "开始时间";
const char* const kEndDateKey = "结束时间";
const char* const kContentKey = "插图内容";
const char* const kAutoPicture = "自动";

} // namespace

std::string StickerPictureValue(const StickerSettings& sticker)
{
    return sticker.autoPicture ? std::string(kAutoPicture) : sticker.picture;
}

void ReadStickerSections(const ini::IniDocument& doc, const std::string& partition, StickerSettings& sticker,
                         IllustrationSettings& illustration)
{
    const std::string s = SectionName(kStickerSection, partition);
    sticker.enabled = ReadSwitch(doc, s, kEnabledKey);
    ReadPosition(doc, s, sticker.position);
    sticker.picture = doc.Get(s, kPictureKey, "");
    sticker.autoPicture = sticker.picture == kAutoPicture;
    sticker.startDate = doc.Get(s, kStartDateKey, "");
    sticker.endDate = doc.Get(s, kEndDateKey, "");

    const std::string i = SectionName(kIllustrationSection, partition);
    illustration.enabled = ReadSwitch(doc, i, kEnabledKey);
    illustration.content = doc.Get(i, kContentKey, "");
}

void WriteStickerSections(ini::IniDocument& doc, const std::string& partition, const StickerSettings& sticker,
                          const IllustrationSettings& illustration)
{
    const std::string s = SectionName(kStickerSection, partition);
    doc.Set(s, kEnabledKey, SwitchText(sticker.enabled));
    doc.Set(s, kPositionKey, PositionText(sticker.position));
    doc.Set(s, kPictureKey, StickerPictureValue(sticker));
    doc.Set(s, kStartDateKey, sticker.startDate);
    doc.Set(s, kEndDateKey, sticker.endDate);

    const std::string i = SectionName(kIllustrationSection, partition);
    doc.Set(i, kEnabledKey, SwitchText(illustration.enabled));
    doc.Set(i, kContentKey, illustration.content);
}

} // namespace storage
