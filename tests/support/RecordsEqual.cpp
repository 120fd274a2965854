/*
 * Turns an inequality between two configurations into a short label for the first part that
 * differs. Desk settings are compared from the outside in: global settings, the auto-partition
 * switch, the partition count, then each pair of partitions through PartDifference. Each check
 * returns at once, so differences further on go unreported.
 */
#include "tests/support/RecordsEqual.h"

#include "framework/Text.h"

namespace storage_test {

using namespace storage;

namespace {

std::string PartDifference(size_t i, const DesktopConfig& a, const DesktopConfig& b)
{
    const std::string where = text::Format("partition %u: ", static_cast<unsigned>(i));
    // The casts limit this comparison to the PartitionRecord part; the other sections are compared
    // below under their own labels.
    if (!(static_cast<const PartitionRecord&>(a) == static_cast<const PartitionRecord&>(b)))
        return where + "header";
    // names and same are matched by index, so an entry added to one needs its counterpart at the
    // same place in the other.
    const char* names[] = {"skin", "wallpaper", "name bar", "weather", "notice", "slogan",
                           "sticker", "illustration", "other", "icons"};
    const bool same[] = {a.skin == b.skin,       a.wallpaper == b.wallpaper,
                         a.nameBar == b.nameBar, a.weather == b.weather,
                         a.notice == b.notice,   a.slogan == b.slogan,
                         a.sticker == b.sticker, a.illustration == b.illustration,
                         a.other == b.other,     a.icons == b.icons};
    for (size_t k = 0; k < sizeof same / sizeof same[0]; ++k)
        if (!same[k])
            return where + names[k];
    return "";
}

} // namespace

std::string DifferenceOf(const DeskSettings& a, const DeskSettings& b)
{
    if (!(a.global == b.global))
        return "global settings";
    if (a.table.autoPartition != b.table.autoPartition)
        return "auto-partition switch";
    if (a.table.partitions.size() != b.table.partitions.size())
        return text::Format("%u partitions against %u", static_cast<unsigned>(a.table.partitions.size()),
                            static_cast<unsigned>(b.table.partitions.size()));
    // The counts are equal here, so i is valid in both tables. Partitions are paired by position,
    // not by name.
    for (size_t i = 0; i < a.table.partitions.size(); ++i) {
        std::string d = PartDifference(i, *a.table.partitions[i], *b.table.partitions[i]);
        if (!d.empty())
            return d;
    }
    return "";
}

std::string DifferenceOf(const SharedLists& a, const SharedLists& b)
{
    if (a.weatherTemplates != b.weatherTemplates)
        return "weather templates";
    if (a.noticeTemplates != b.noticeTemplates)
        return "notice templates";
    if (a.iconLayouts != b.iconLayouts)
        return "icon layouts";
    if (a.syncDirectories != b.syncDirectories)
        return "sync directories";
    return "";
}

} // namespace storage_test
