#include "storage/RecordSections.h"

#include "storage/DisplaySections.h"

namespace storage {

void readRecordSections(const ini::IniDocument& doc, DesktopConfig& record)
{
    const std::string& p = record.name;
    ReadSkinSections(doc, p, record.skin, record.wallpaper);
    ReadNameSection(doc, p, record.nameBar);
    ReadWeatherSection(doc, p, record.weather);
    ReadNoticeSection(doc, p, record.notice);
    ReadSloganSection(doc, p, record.slogan);
    ReadStickerSections(doc, p, record.sticker, record.illustration);
    ReadOtherSections(doc, p, record.other);
    ReadIconSections(doc, p, record.icons);
}

void writeRecordSections(ini::IniDocument& doc, const DesktopConfig& record, bool single)
{
    const std::string& p = record.name;
    WriteSkinSections(doc, p, record.skin, record.wallpaper);
    WriteNameSection(doc, p, record.nameBar);
    WriteWeatherSection(doc, p, record.weather);
    WriteNoticeSection(doc, p, record.notice);
    WriteSloganSection(doc, p, record.slogan);
    if (!single)
        WriteOtherSections(doc, p, record.other);
    WriteStickerSections(doc, p, record.sticker, record.illustration);
    WriteIconSections(doc, p, record.icons);
}

} // namespace storage
