/*
 * Builds configurations whose values are computed from indexes, so equal arguments give equal data
 * on every run. SamplePartition fills one partition, using the parity of its index for most
 * switches and modulo ranges for many numbers. FillSample resets both outputs, builds the shared
 * lists and only then the partitions, because a partition's references must match entries of those
 * lists.
 */
#include "tests/support/SampleConfiguration.h"

#include "framework/Text.h"
#include "storage/ColourText.h"

using text::Format;

namespace storage_test {

using namespace storage;

namespace {

// The unsigned product wraps at 32 bits and is padded to 11 hex digits: Guid('A', 1) is
// A0009E3779B1. The leading letter keeps the three kinds of record apart when they share an index.
std::string Guid(char kind, int i)
{
    return Format("%c%011X", kind, static_cast<unsigned>(i) * 2654435761u % 0xFFFFFFFFu);
}

// The multipliers are odd, so each component runs through all 256 values before it repeats.
// Colour(3) passes 111, 17 and 159.
std::string Colour(int i)
{
    return ColourText(i * 37 % 256, i * 91 % 256, i * 53 % 256);
}

// Cycles through three mixes of placement: i = 3 gives the offsets "13" and "-8", i = 4 has no
// numeric offset, and i = 5 has only the second one, "5".
ScreenPosition Position(int i)
{
    switch (i % 3) {
    case 0: return {kOffset, Format("%d", 10 + i), kOffset, Format("-%d", 5 + i)};
    case 1: return {kCentred, "X", kAutoFollow, "Z"};
    default: return {kAutoFollow, "Z", kOffset, Format("%d", i)};
    }
}

} // namespace

std::unique_ptr<DesktopConfig> SamplePartition(int i)
{
    auto p = std::make_unique<DesktopConfig>();
    const bool odd = i % 2 == 1;
    p->name = Format(odd ? "普通区嘰%d" : "游戏区億%d", i);
    p->startIp = Format("192.168.%d.1", i % 256);
    // For i = 4, 9, 14 and so on the range shrinks to one address, and the remark below is chosen
    // by that same comparison.
    p->endIp = i % 5 == 4 ? p->startIp : Format("192.168.%d.200", i % 256);
    p->remark = p->endIp == p->startIp ? kSingleMachineRemark : "未说明";

    p->skin = {Format("风格%d", i), 100 + i, Colour(i + 1), 10 + i % 90, odd ? kOutlineEffect : kShadowEffect};
    p->wallpaper = {odd, Format("壁纸\\目录%d", i), Format("风景%d.jpg", i)};

    NameSettings& n = p->nameBar;
    n.position = Position(i);
    n.cafeNameStyle = {odd, !odd, Colour(i + 2), odd, 20 + i % 10, !odd};
    n.machineNumber = {!odd, Colour(i + 3), !odd, 12 + i % 5, Format("$Q 第$ID1台 分区%d", i), odd};
    // Runs from -3 to 3, so negative, zero and positive offsets all occur; i = 3 gives zero.
    n.numberOffset = i % 7 - 3;
    n.priceList = {odd, Colour(i + 4), odd, 14 + i % 3, Format("会员%d元/时 临时%d元/时", 5 + i, 8 + i), !odd};
    n.titleBackground = Format("标题%d", i);
    n.bodyBackground = Format("背景%d", i);

    WeatherSettings& w = p->weather;
    w.colour = Colour(i + 5);
    w.shadow = odd;
    w.size = 10 + i % 9;
    w.visible = !odd;
    w.position = Position(i + 1);
    w.alignment = odd ? "右" : "-右";
    w.iconStyle = Format("天气风格%d", i);
    w.weatherBackground = Format("天气背景%d", i);
    w.calendarBackground = Format("日历%d", i);

    NoticeSettings& c = p->notice;
    c.visible = odd;
    c.position = Position(i + 2);
    c.colour = Colour(i + 6);
    c.size = 11 + i % 4;
    c.shadow = !odd;
    c.alignment = i % 3;
    c.titleBackground = Format("公告标题%d", i);
    c.bodyBackground = Format("公告背景%d", i);
    c.titleStyle = {!odd, true, Colour(i + 7), odd, 18 + i % 6, odd};
    c.titleText = Format("〓第%d区公告〓", i);
    c.showNewTag = !odd;
    c.divider = Format("分割线%d", i);

    SloganSettings& s = p->slogan;
    s.visible = !odd;
    s.position = Position(i + 1);
    s.colour = Colour(i + 8);
    s.size = 16 + i % 8;
    s.italic = odd;
    s.shadow = !odd;
    s.text = Format("★第%d区：请爱护公共财物，文明上网★", i);
    s.background = Format("标语框%d", i);

    StickerSettings& t = p->sticker;
    t.enabled = odd;
    t.autoPicture = !odd;
    t.picture = odd ? Format("春节%d.png", i) : "自动";
    t.position = Position(i + 2);
    // The day stays within 1 to 28, so it exists in every month: i = 13 gives month 2, day 14.
    t.startDate = Format("2012年%d月%d日", 1 + i % 12, 1 + i % 28);
    t.endDate = Format("2031年%d月%d日", 1 + i % 12, 1 + i % 28);
    // Two pictures joined by '|', the first with negative numbers: for i = 2 they end in
    // _-302_-202 and _2_2.
    p->illustration = {!odd, Format("插图%d.png_-%d_-%d|插图%d.png_%d_%d", i, 300 + i, 200 + i, i + 1, i, i)};

    p->other = {odd, Format("%d-768-32-60", 1024 + i), !odd, odd, !odd, odd, Format("快捷%d", i),
                Format("D:\\桌面\\desk%d.bmp", i)};

    IconSettings& k = p->icons;
    k.sidebarEffect = odd;
    k.sidebarWidth = 50 + i % 300;
    k.baseImageEffect = !odd;
    k.baseImage = odd ? "随机" : Format("底图%d.png", i);
    k.baseImageSize = Format("%d*%d*-%d*%d", 70 + i % 40, 80 + i % 40, i % 20, i % 6);
    k.arrangeEnabled = !odd;
    k.arrangeCount = 1 + i % 9;
    k.syncEnabled = odd;
    k.cleanSurplus = !odd;
    // The template and layout guids and the sync directory are not set here; FillSample assigns
    // them once the lists exist.
    return p;
}

void FillSample(DeskSettings& settings, SharedLists& lists, const SampleSize& size)
{
    settings.global = {"億嘰网吧", "杭州市", "http://www.example.com/", "宋体"};
    settings.table.autoPartition = true;
    settings.table.partitions.clear();
    lists = SharedLists();

    for (int t = 0; t < size.weatherTemplates; ++t) {
        WeatherTemplate w;
        w.name = Format("天气模板%d", t);
        w.guid = Guid('A', t);
        for (int line = 0; line < 13; ++line)
            w.lines.push_back(Format("第%d行=$temp%d|#FFFFFF|%d|B", line + 1, t, 12 + line));
        lists.weatherTemplates.push_back(w);
    }
    for (int t = 0; t < size.noticeTemplates; ++t) {
        NoticeTemplate n;
        n.name = Format("公告模板%d", t);
        n.guid = Guid('B', t);
        for (int line = 0; line < 25; ++line)
            n.lines.push_back(line % 2 ? Format("<行间距>|%d", line) : Format("第%d条公告内容%d|#FFFFFF|15", line, t));
        lists.noticeTemplates.push_back(n);
    }
    for (int l = 0; l < size.iconLayouts; ++l) {
        IconLayoutIndex layout;
        layout.guid = Guid('C', l);
        layout.name = Format("坐标索引億%d", l);
        for (int icon = 0; icon < size.iconsPerLayout; ++icon)
            layout.positions.push_back({Format("快捷方式%d", icon), Format("%d|%d", 10 + icon * 75, 5 + l)});
        lists.iconLayouts.emplace(layout.guid, layout);
    }
    for (int d = 0; d < size.syncDirectories; ++d)
        lists.syncDirectories.push_back(Format("同步目录嘰%d", d));

    for (int i = 0; i < size.partitions; ++i) {
        auto p = SamplePartition(i);
        // The size checks here and below keep the modulo from dividing by zero when a list is
        // empty. With 3 partitions and 2 templates, partitions 0 and 2 share template 0.
        if (size.weatherTemplates > 0)
            p->weather.templateGuid = lists.weatherTemplates[i % size.weatherTemplates].guid;
        if (size.noticeTemplates > 0)
            p->notice.templateGuid = lists.noticeTemplates[i % size.noticeTemplates].guid;
        // Layouts are stored under their guid, so the guid is computed again instead of read by
        // index. The letter and number must match those used when the layouts were built.
        if (size.iconLayouts > 0)
            p->icons.layoutGuid = Guid('C', i % size.iconLayouts);
        if (size.syncDirectories > 0)
            p->icons.syncDirectory = lists.syncDirectories[i % size.syncDirectories];
        // The table takes ownership, so p must be complete before this line and not used after it.
        settings.table.partitions.push_back(std::move(p));
    }
}

} // namespace storage_test
