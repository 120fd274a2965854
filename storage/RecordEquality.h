#pragma once
// Field-by-field equality of the records, as desk.ini keeps them: two records that are
// equal here write the same values. The configuration window compares what its pages
// would store with what was saved to know whether anything is unsaved.
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"

namespace storage {

bool operator==(const ScreenPosition& a, const ScreenPosition& b);
bool operator==(const TextStyle& a, const TextStyle& b);
bool operator==(const CaptionLine& a, const CaptionLine& b);
bool operator==(const SkinSettings& a, const SkinSettings& b);
bool operator==(const WallpaperSettings& a, const WallpaperSettings& b);
bool operator==(const NameSettings& a, const NameSettings& b);
bool operator==(const WeatherSettings& a, const WeatherSettings& b);
bool operator==(const NoticeSettings& a, const NoticeSettings& b);
bool operator==(const SloganSettings& a, const SloganSettings& b);
bool operator==(const StickerSettings& a, const StickerSettings& b);
bool operator==(const IllustrationSettings& a, const IllustrationSettings& b);
bool operator==(const OtherSettings& a, const OtherSettings& b);
bool operator==(const IconSettings& a, const IconSettings& b);
bool operator==(const PartitionRecord& a, const PartitionRecord& b);
bool operator==(const DesktopConfig& a, const DesktopConfig& b);
bool operator==(const GlobalSettings& a, const GlobalSettings& b);
bool operator==(const WeatherTemplate& a, const WeatherTemplate& b);
bool operator==(const NoticeTemplate& a, const NoticeTemplate& b);
bool operator==(const IconPosition& a, const IconPosition& b);
bool operator==(const IconLayoutIndex& a, const IconLayoutIndex& b);

} // namespace storage

namespace storage {

bool SameLists(const SharedLists& a, const SharedLists& b);

} // namespace storage
