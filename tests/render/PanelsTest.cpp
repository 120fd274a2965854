// Renders of small configurations on solid-colour pictures, checked by the pixels at the
// places the position rules give and by the bounding boxes of known colours.
#include "RenderFixture.h"

#include "runtime/render/Desktop.h"
#include "runtime/render/Panels.h"

#include <functional>

namespace {

using render::Rect;
using render_test::Colour;
using render_test::kWallpaperColour;
using render_test::Near;
using render_test::RenderFixture;

// Opaque colours far apart from one another. A panel is found again on the canvas by its colour
// alone, so two things visible at once must not share one, or BoundingBox would measure them as a
// single box.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00,
                        kMagenta = 0xFFFF00FF, kCyan = 0xFF00FFFF;

// Compares field by field with EXPECT, so one failure reports each number that is off, and `what`
// tells which case of a table it was.
void ExpectRect(const Rect& expected, const Rect& actual, const char* what)
{
    EXPECT_EQ(expected.x, actual.x) << what;
    EXPECT_EQ(expected.y, actual.y) << what;
    EXPECT_EQ(expected.width, actual.width) << what;
    EXPECT_EQ(expected.height, actual.height) << what;
}

// The Show helpers only fill scene_ and write picture files; nothing is drawn before Render(). A
// call overwrites just the settings it names, so a test makes its own changes after the call, and
// what an earlier call showed stays shown.
class PanelsTest : public RenderFixture {
protected:
    // The name panel with the café name on a 200 by 40 red title picture and the machine
    // number line on a 200 by 60 green body picture.
    void ShowNamePanel(const char* x, const char* y)
    {
        Picture("数据\\背景\\标题红.png", 200, 40, kRed);
        Picture("数据\\背景\\背景绿.png", 200, 60, kGreen);
        storage::NameSettings& name = scene_.partition.nameBar;
        // A mode and a text for X, then the same for Y. The numbers are passed as text because the
        // same fields also hold "X" and "Z" in other tests.
        name.position = {storage::kOffset, x, storage::kOffset, y};
        name.titleBackground = "标题红";
        name.bodyBackground = "背景绿";
        name.cafeNameStyle.visible = true;
        name.cafeNameStyle.size = 20;
        name.cafeNameStyle.bold = true;
        // Blue, so that the name can be told from the red title it stands on and from the green
        // body.
        name.cafeNameStyle.colour = "#0000FF";
        name.machineNumber.visible = true;
        name.machineNumber.size = 12;
        name.machineNumber.text = "$ID1号机";
    }
    // The notice board with only its title, on a 160 by 30 yellow picture.
    void ShowNoticeTitle(const storage::ScreenPosition& position)
    {
        Picture("数据\\背景\\标题黄.png", 160, 30, kYellow);
        storage::NoticeSettings& notice = scene_.partition.notice;
        notice.visible = true;
        notice.position = position;
        notice.titleBackground = "标题黄";
        notice.titleStyle.size = 12;
        // With the tag off and no lines left, the title picture alone makes the panel, and its box
        // is exactly 160 by 30.
        notice.showNewTag = false;
        scene_.noticeTemplate.lines.clear();
    }
    // The slogan in green, 40 pixels high, without a background.
    void ShowSlogan(const storage::ScreenPosition& position)
    {
        storage::SloganSettings& slogan = scene_.partition.slogan;
        slogan.visible = true;
        slogan.position = position;
        slogan.text = "标语";
        // The same green as the name panel's body picture: a test that measures the text by colour
        // must not show that body at the same time.
        slogan.colour = "#00FF00";
        slogan.size = 40;
        slogan.italic = false;
        slogan.shadow = false;
        slogan.background = "";
    }
};

TEST_F(PanelsTest, NamePanelFromTheLeftTopAndFromTheRightBottom)
{
    // The title covers x 12 to 211 and y 20 to 59. The body therefore starts at 20 + 40 = 60, and
    // columns 11 and 212 are the first ones outside.
    ShowNamePanel("12", "20");
    Render();
    ExpectRect({12, 20, 200, 40}, BoundingBox(Colour(kRed)), "title from the left");
    const Rect body = BoundingBox(Colour(kGreen));
    EXPECT_EQ(12, body.x);
    EXPECT_EQ(60, body.y);
    EXPECT_EQ(200, body.width);
    EXPECT_TRUE(Near(kWallpaperColour, Pixel(11, 30)));
    EXPECT_TRUE(Near(kWallpaperColour, Pixel(212, 30)));
    // The café name's blue on the title.
    const Rect name = BoundingBox(Colour(kBlue, 60));
    EXPECT_GT(name.width, 0);
    EXPECT_GE(name.x, 12);
    EXPECT_LE(name.Right(), 212);
    EXPECT_GE(name.y, 20);
    EXPECT_LE(name.Bottom(), 60);

    // X -10 puts the right edge at 640 - 10 = 630 and the left one at 430. Y -15 counts from the
    // top, so the title spans -15 to 25: 25 of its 40 rows are visible and the body starts at 25.
    ShowNamePanel("-10", "-15");
    Render();
    ExpectRect({kWidth - 10 - 200, 0, 200, 25}, BoundingBox(Colour(kRed)), "title from the right, above the top");
    const Rect below = BoundingBox(Colour(kGreen));
    EXPECT_EQ(kWidth - 10 - 200, below.x) << "body below the title";
    EXPECT_EQ(25, below.y) << "body below the title";
}

// Each page's numbers count as the page's hint says: the name, weather and notice pages
// count Y from the top only, the name page an X below 1 from the right, the slogan and
// sticker pages a negative number from the far edge.
TEST_F(PanelsTest, EachPageCountsItsNumbersAsItsHintSays)
{
    Picture("数据\\背景\\天气红.png", 150, 80, kRed);
    Picture("数据\\背景\\标语蓝.png", 120, 50, kCyan);
    Picture("数据\\贴图\\贴.png", 40, 20, kMagenta);
    scene_.weatherTemplate.lines = {"第一行=$city|10"};
    // `show` sets up one panel, and `expected` is the visible part of the picture in `colour`,
    // already cut at the screen's edge.
    struct Case {
        const char* what;
        // A std::function rather than a plain function pointer, because the cases that call the
        // helpers capture `this`.
        std::function<void(storage::DesktopConfig&)> show;
        std::uint32_t colour;
        Rect expected;
    };
    // Worked out for 640 by 480: the name at X 0 starts at 640 - 200 = 440, but at X 1 it starts
    // at 1. The weather picture at Y -20 keeps 80 - 20 = 60 rows. The sticker alone counts both
    // numbers from the far edges: 640 - 20 - 40 = 580 and 480 - 30 - 20 = 430.
    const Case cases[] = {
        {"name at X 0", [this](storage::DesktopConfig&) { ShowNamePanel("0", "30"); }, kRed, {kWidth - 200, 30, 200, 40}},
        {"name at X 1", [this](storage::DesktopConfig&) { ShowNamePanel("1", "30"); }, kRed, {1, 30, 200, 40}},
        {"name above the top", [this](storage::DesktopConfig&) { ShowNamePanel("20", "-30"); }, kRed, {20, 0, 200, 10}},
        {"weather above the top", [](storage::DesktopConfig& p) {
             p.weather.visible = true;
             p.weather.weatherBackground = "天气红";
             p.weather.calendarBackground = "";
             p.weather.position = {storage::kOffset, "-10", storage::kOffset, "-20"};
         }, kRed, {kWidth - 10 - 150, 0, 150, 60}},
        {"weather at X 0", [](storage::DesktopConfig& p) {
             p.weather.visible = true;
             p.weather.weatherBackground = "天气红";
             p.weather.calendarBackground = "";
             p.weather.position = {storage::kOffset, "0", storage::kOffset, "0"};
         }, kRed, {0, 0, 150, 80}},
        {"notice above the top", [this](storage::DesktopConfig&) {
             ShowNoticeTitle({storage::kOffset, "0", storage::kOffset, "-10"});
         }, kYellow, {0, 0, 160, 20}},
        {"sticker from the right and bottom", [](storage::DesktopConfig& p) {
             p.sticker.enabled = true;
             p.sticker.autoPicture = false;
             p.sticker.picture = "贴";
             p.sticker.position = {storage::kOffset, "-20", storage::kOffset, "-30"};
         }, kMagenta, {kWidth - 20 - 40, kHeight - 30 - 20, 40, 20}},
    };
    const storage::DesktopConfig original = scene_.partition;
    for (const Case& c : cases) {
        // Back to the starting settings before each case. Several cases use red, and a panel left
        // over from the case before would widen the next box.
        scene_.partition = original;
        c.show(scene_.partition);
        Render();
        ExpectRect(c.expected, BoundingBox(Colour(c.colour)), c.what);
    }
    scene_.partition = original;
    ShowSlogan({storage::kOffset, "-10", storage::kOffset, "-10"});
    // Must come after ShowSlogan, which writes this field itself. Cyan keeps the background apart
    // from the green text.
    scene_.partition.slogan.background = "标语蓝";
    Render();
    const Rect slogan = BoundingBox(Colour(kCyan));
    // Only the two edges that the negative numbers count from are compared, so the check does not
    // depend on the size the panel takes.
    EXPECT_EQ(kWidth - 10, slogan.Right()) << "slogan from the right";
    EXPECT_EQ(kHeight - 10, slogan.Bottom()) << "slogan from the bottom";

    // The notice follows the name panel placed at X 0 above the top: right edges in line,
    // just below it.
    scene_.partition = original;
    // X 0 gives the name panel its right edge at 640, and the narrower notice must line up there,
    // at 640 - 160 = 480, and not at the name panel's left edge.
    ShowNamePanel("0", "-15");
    ShowNoticeTitle({storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"});
    Render();
    const Rect body = BoundingBox(Colour(kGreen));
    ExpectRect({kWidth - 160, body.Bottom() + render::kFollowGap, 160, 30}, BoundingBox(Colour(kYellow)),
               "the notice below the name panel");
}

TEST_F(PanelsTest, CentredAndNegativeOffsetSlogan)
{
    ShowSlogan({storage::kCentred, "X", storage::kOffset, "-40"});
    Render();
    const Rect text = BoundingBox(Colour(kGreen, 40));
    // A colour that is not found gives a box of width 0, and the position checks after it would
    // then mean nothing, hence the ASSERT.
    ASSERT_GT(text.width, 20);
    EXPECT_NEAR(kWidth / 2.0, text.x + text.width / 2.0, 4.0);
    // The offset places the panel's lower edge at 440. The glyphs end somewhat above it, so their
    // lowest pixel may lie up to 20 pixels higher.
    EXPECT_LE(text.Bottom(), kHeight - 40);
    EXPECT_GT(text.Bottom(), kHeight - 40 - 20);
    // The glyphs' inside is the colour itself.
    EXPECT_GT(BoundingBox(Colour(kGreen, 2)).width, 0);

    ShowSlogan({storage::kOffset, "30", storage::kCentred, "X"});
    Render();
    const Rect left = BoundingBox(Colour(kGreen, 40));
    // The offset of 30 places the panel, while its text begins 24 pixels further in. Up to 6 more
    // are allowed for the blank at the left of the first glyph, so the range is 54 to 60.
    EXPECT_GE(left.x, 30 + 24);
    EXPECT_LE(left.x, 30 + 24 + 6);
    // More slack than across, because the glyphs' visible box need not lie in the middle of the
    // line's height.
    EXPECT_NEAR(kHeight / 2.0, left.y + left.height / 2.0, 12.0);
}

TEST_F(PanelsTest, ShadowAndOutlineInTheSkinsColour)
{
    scene_.partition.skin.shadowColour = "#FF0000";
    // At 255 the effect is drawn in full strength, so its pixels come within the tolerance of pure
    // red and can be measured.
    scene_.partition.skin.shadowTransparency = 255;
    ShowSlogan({storage::kCentred, "X", storage::kCentred, "X"});
    // The effect needs both settings: the text's own switch here and the skin's textEffect, which
    // picks its kind. The last part of the test turns only this one off.
    scene_.partition.slogan.shadow = true;

    scene_.partition.skin.textEffect = storage::kShadowEffect;
    Render();
    const Rect text = BoundingBox(Colour(kGreen, 40));
    const Rect shadow = BoundingBox(Colour(kRed, 40));
    ASSERT_GT(shadow.width, 0);
    // The shadow is moved to the right and down, so its visible part starts further right than the
    // text and ends lower.
    EXPECT_GT(shadow.x, text.x);
    EXPECT_GT(shadow.Bottom(), text.Bottom());

    scene_.partition.skin.textEffect = storage::kOutlineEffect;
    Render();
    const Rect inner = BoundingBox(Colour(kGreen, 40));
    const Rect outline = BoundingBox(Colour(kRed, 40));
    // Unlike the shadow, the outline has to stick out on all four sides of the text.
    EXPECT_LT(outline.x, inner.x);
    EXPECT_LT(outline.y, inner.y);
    EXPECT_GT(outline.Right(), inner.Right());
    EXPECT_GT(outline.Bottom(), inner.Bottom());

    // textEffect still asks for the outline here, so its absence can only come from this switch.
    scene_.partition.slogan.shadow = false;
    Render();
    EXPECT_EQ(0, BoundingBox(Colour(kRed, 40)).width) << "the text's own switch is off";
}

// Bold text is measured as it is drawn, so a bold line centres as a regular one does.
TEST_F(PanelsTest, BoldAndRegularLinesCentreAlike)
{
    ShowNamePanel("1", "0");
    // Ten full-width characters at size 20 make a line of about 200 pixels, well over the 150
    // asked for below and short enough for the 400 pixels of the panel.
    const char kText[] = "网吧网吧网吧网吧网吧";
    scene_.global.cafeName = kText;
    // With the panel at X 1 and 400 wide, its middle is 1 + 400 / 2 = 201, the number the name's
    // centre is compared with below.
    scene_.partition.skin.styleWidth = 400;
    scene_.partition.nameBar.cafeNameStyle.shadow = false;
    storage::CaptionLine& regular = scene_.partition.nameBar.machineNumber;
    // The same text at the same size, never bold, as the line to compare with. The values go by
    // the order of CaptionLine's members, so a change of that order must be followed here.
    regular = {true, "#FF00FF", false, 20, kText, false};
    for (bool bold : {true, false}) {
        scene_.partition.nameBar.cafeNameStyle.bold = bold;
        Render();
        const Rect name = BoundingBox(Colour(kBlue, 60));
        const Rect line = BoundingBox(Colour(kMagenta, 60));
        ASSERT_GT(name.width, 150) << bold;
        ASSERT_GT(line.width, 150) << bold;
        const double nameCentre = name.x + name.width / 2.0, lineCentre = line.x + line.width / 2.0;
        // Two checks: against the panel's middle, and against the regular line. The second still
        // holds the two together if the glyphs' side blanks shift both centres a little.
        EXPECT_NEAR(201.0, nameCentre, 1.5) << (bold ? "bold" : "regular") << " name";
        EXPECT_NEAR(lineCentre, nameCentre, 1.0) << (bold ? "bold" : "regular") << " name";
    }
}

TEST_F(PanelsTest, AlphaBackgroundsBlendWithTheWallpaper)
{
    ShowNamePanel("1", "0");
    // Written after ShowNamePanel on purpose: that call writes an opaque red picture to the same
    // path and would replace this one.
    Picture("数据\\背景\\标题红.png", 200, 40, 0x800000FF); // half-transparent blue
    Render();
    // 0x80 / 255 of blue over the wallpaper 0x204060.
    const double a = 128.0 / 255;
    // Mixes one channel and rounds to nearest. Red gives 32 * 127 / 255 = 16, green 64 * 127 / 255
    // = 32 and blue 128 + 48 = 176, so the expected pixel is 0xFF1020B0.
    const auto mix = [&](int over, int under) { return static_cast<std::uint32_t>(over * a + under * (1 - a) + 0.5); };
    const std::uint32_t expected = 0xFF000000 | mix(0, 0x20) << 16 | mix(0, 0x40) << 8 | mix(255, 0x60);
    // (3, 3) lies just inside the title, which starts at (1, 0). The tolerance of 3 allows for a
    // different rounding in the drawing.
    EXPECT_TRUE(Near(expected, Pixel(3, 3), 3)) << std::hex << Pixel(3, 3);
}

TEST_F(PanelsTest, FollowingPanelsKeepToTheColumnOfThePanelBefore)
{
    ShowNamePanel("-10", "10");
    ShowNoticeTitle({storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"});
    Render();
    const Rect body = BoundingBox(Colour(kGreen));
    const Rect notice = BoundingBox(Colour(kYellow));
    // The notice is 40 pixels narrower than the name panel, so right edges in line at 630 rule out
    // that it took over the left edge.
    EXPECT_EQ(kWidth - 10, notice.Right()) << "right edges in line";
    EXPECT_EQ(body.Bottom() + render::kFollowGap, notice.y) << "just below";
    EXPECT_EQ(160, notice.width);

    // A hidden panel is skipped: the notice follows the name panel's own place.
    scene_.partition.nameBar.cafeNameStyle.visible = false;
    scene_.partition.nameBar.machineNumber.visible = false;
    Render();
    // X is 640 - 10 - 160 = 470, and Y is the name panel's own 10 with no gap added, as nothing
    // was drawn there to keep clear of.
    ExpectRect({kWidth - 10 - 160, 10, 160, 30}, BoundingBox(Colour(kYellow)), "in the name panel's place");

    // From the bottom a following panel goes upwards.
    ShowSlogan({storage::kOffset, "-10", storage::kOffset, "-10"});
    // Set after ShowSlogan, which overwrites the field. The picture file may be written later, as
    // long as it is there before Render().
    scene_.partition.slogan.background = "标语蓝";
    Picture("数据\\背景\\标语蓝.png", 120, 50, kCyan);
    scene_.partition.sticker.enabled = true;
    scene_.partition.sticker.autoPicture = false;
    // Here the name carries its ending, while another test asks for the same file as 贴: both forms
    // must find it.
    scene_.partition.sticker.picture = "贴.png";
    scene_.partition.sticker.position = {storage::kAutoFollow, "Z", storage::kAutoFollow, "Z"};
    Picture("数据\\贴图\\贴.png", 40, 20, kMagenta);
    Render();
    const Rect slogan = BoundingBox(Colour(kCyan));
    const Rect sticker = BoundingBox(Colour(kMagenta));
    EXPECT_EQ(kWidth - 10, slogan.Right());
    EXPECT_EQ(kHeight - 10, slogan.Bottom());
    // The sticker's lower edge is one gap above the slogan's top, so its own height of 20 is
    // subtracted too. Its right edge stays in the slogan's column: 630 - 40 = 590.
    ExpectRect({slogan.Right() - 40, slogan.y - render::kFollowGap - 20, 40, 20}, sticker, "above the slogan");
}

TEST_F(PanelsTest, HiddenPanelsLeaveTheWallpaper)
{
    // The same file name in the directories of the backgrounds, the stickers and, further down,
    // the illustrations, so that one red picture serves every panel, shown one at a time.
    Picture("数据\\背景\\块.png", 100, 60, kRed);
    Picture("数据\\贴图\\块.png", 100, 60, kRed);
    scene_.weatherTemplate.lines = {"第一行=$city"};
    scene_.noticeTemplate.lines = {"公告"};
    struct Case {
        const char* panel;
        // One function for both states: hiding changes only the switch, while the picture stays
        // set. A panel that ignored its switch would therefore still draw red.
        std::function<void(storage::DesktopConfig&, bool)> show;
    };
    const Case cases[] = {
        {"name", [](storage::DesktopConfig& p, bool on) {
             p.nameBar.titleBackground = "块";
             p.nameBar.cafeNameStyle.visible = on;
         }},
        {"weather", [](storage::DesktopConfig& p, bool on) {
             p.weather.weatherBackground = "块";
             p.weather.visible = on;
         }},
        {"notice", [](storage::DesktopConfig& p, bool on) {
             p.notice.bodyBackground = "块";
             p.notice.visible = on;
         }},
        {"slogan", [](storage::DesktopConfig& p, bool on) {
             p.slogan.background = "块";
             p.slogan.visible = on;
         }},
        {"sticker", [](storage::DesktopConfig& p, bool on) {
             p.sticker.autoPicture = false;
             p.sticker.picture = "块";
             p.sticker.enabled = on;
         }},
        {"illustrations", [](storage::DesktopConfig& p, bool on) {
             p.illustration.content = "块.png_10_10";
             p.illustration.enabled = on;
         }},
    };
    Picture("数据\\插图\\块.png", 100, 60, kRed);
    for (const Case& c : cases) {
        const storage::DesktopConfig before = scene_.partition;
        c.show(scene_.partition, true);
        Render();
        // The shown state comes first to prove that the picture is found. Without it a wrong file
        // name would let the hidden check pass for nothing.
        EXPECT_GT(BoundingBox(Colour(kRed)).width, 0) << c.panel << " shown";
        c.show(scene_.partition, false);
        Render();
        // Counts any pixel that is not wallpaper, not just red ones, so a text or frame left
        // behind by a hidden panel is noticed as well.
        EXPECT_EQ(0, BoundingBox([](std::uint32_t p) { return !Near(p, kWallpaperColour); }).width)
            << c.panel << " hidden";
        scene_.partition = before;
    }
}

TEST_F(PanelsTest, StickerOnlyBetweenItsDates)
{
    Picture("数据\\贴图\\春节.png", 50, 30, kRed);
    storage::StickerSettings& sticker = scene_.partition.sticker;
    sticker.enabled = true;
    sticker.autoPicture = false;
    sticker.picture = "春节.png";
    // The picture is 50 by 30, so it is expected at (640 - 50) / 2 = 295 and 480 - 80 - 30 = 370.
    sticker.position = {storage::kCentred, "X", storage::kOffset, "-80"};
    sticker.startDate = "2024年1月1日";
    sticker.endDate = "2024年1月31日";
    struct Case {
        render::Date today;
        bool shown;
    };
    // The days just outside and exactly on both limits: the first and the last day count as
    // inside.
    const Case cases[] = {{{2023, 12, 31}, false}, {{2024, 1, 1}, true}, {{2024, 1, 15}, true},
                          {{2024, 1, 31}, true},   {{2024, 2, 1}, false}};
    for (const Case& c : cases) {
        facts_.today = c.today;
        Render();
        const Rect box = BoundingBox(Colour(kRed));
        if (c.shown)
            ExpectRect({(kWidth - 50) / 2, kHeight - 80 - 30, 50, 30}, box, "shown");
        else
            EXPECT_EQ(0, box.width) << c.today.month << "-" << c.today.day;
    }
    // An unreadable date limits nothing.
    sticker.endDate = "不是日期";
    // Years after the former end date. The start date is still set and is met, so only the
    // unreadable end could have hidden the sticker.
    facts_.today = {2030, 1, 1};
    Render();
    EXPECT_GT(BoundingBox(Colour(kRed)).width, 0);
}

TEST_F(PanelsTest, AutomaticStickerIsTheNearestFestivalsPicture)
{
    Picture("数据\\贴图\\春节.png", 50, 30, kRed);
    Picture("数据\\贴图\\国庆节.png", 50, 30, kBlue);
    storage::StickerSettings& sticker = scene_.partition.sticker;
    sticker.enabled = true;
    sticker.autoPicture = true;
    // No file of this name is written: with autoPicture on, the picture comes from the date.
    sticker.picture = "自动";
    sticker.position = {storage::kOffset, "0", storage::kOffset, "0"};
    // Five days before the Spring Festival of 10 February 2024; the second date is eleven days
    // before the National Day of 1 October. The sticker sits at the left top, so (10, 10) is
    // inside its 50 by 30 pixels.
    facts_.today = {2024, 2, 5};
    Render();
    EXPECT_TRUE(Near(kRed, Pixel(10, 10)));
    facts_.today = {2024, 9, 20};
    Render();
    EXPECT_TRUE(Near(kBlue, Pixel(10, 10)));
}

TEST_F(PanelsTest, IllustrationsAtTheirOffsets)
{
    Picture("数据\\插图\\甲.png", 30, 20, kRed);
    Picture("数据\\插图\\乙_二.png", 30, 20, kBlue);
    scene_.partition.illustration.enabled = true;
    // Entries are separated by "|", each a file name, X and Y joined by "_". The second name
    // contains a "_" itself, so the numbers have to be taken from the end. The missing file and
    // the malformed entry must not keep the others from showing.
    scene_.partition.illustration.content = "甲.png_-10_-20|乙_二.png_X_5|缺少.png_0_0|坏的条目";
    Render();
    // 640 - 10 - 30 = 600 and 480 - 20 - 20 = 440.
    ExpectRect({kWidth - 40, kHeight - 40, 30, 20}, BoundingBox(Colour(kRed)), "from the right bottom");
    ExpectRect({(kWidth - 30) / 2, 5, 30, 20}, BoundingBox(Colour(kBlue)), "centred");

    scene_.partition.illustration.content = "随机_5_5";
    // Which picture a seed picks is left open; each seed only has to give one of the two in the
    // directory. At offset 5, 5 both cover (10, 10).
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        facts_.seed = seed;
        Render();
        EXPECT_TRUE(Near(kRed, Pixel(10, 10)) || Near(kBlue, Pixel(10, 10))) << seed;
    }
}

// A canvas of half the screen's pixels (the preview) shows every picture where the full
// one does, at half the size: panel pictures and illustrations go through its scale.
TEST_F(PanelsTest, AScaledCanvasShowsThePicturesWhereTheScreenHasThem)
{
    Picture("数据\\插图\\甲.png", 40, 20, kBlue);
    scene_.partition.illustration.enabled = true;
    scene_.partition.illustration.content = "甲.png_-20_-40";
    ShowNamePanel("100", "60");
    // The café name is blue like the illustration and would spoil its box. The price list, in
    // magenta, keeps the panel shown in its place.
    scene_.partition.nameBar.cafeNameStyle.visible = false;
    scene_.partition.nameBar.machineNumber.visible = false;
    scene_.partition.nameBar.priceList.visible = true;
    scene_.partition.nameBar.priceList.text = "价";
    scene_.partition.nameBar.priceList.colour = "#FF00FF";
    // Positions are still reckoned in 640 by 480, while the pixels are 320 by 240. RenderDesktop
    // is called directly so that it draws on this canvas.
    canvas_ = std::make_unique<render::Canvas>(kWidth, kHeight, kWidth / 2, kHeight / 2);
    render::RenderDesktop(scene_, facts_, *canvas_);
    const Rect illustration = BoundingBox(Colour(kBlue, 40));
    // Halves of the full-size places: (640 - 20 - 40) / 2 = 290 and (480 - 40 - 20) / 2 = 210. One
    // pixel either way is left for the scaling.
    EXPECT_NEAR((kWidth - 20 - 40) / 2.0, illustration.x, 1) << "illustration";
    EXPECT_NEAR((kHeight - 40 - 20) / 2.0, illustration.y, 1) << "illustration";
    EXPECT_NEAR(20, illustration.width, 1) << "illustration";
    const Rect body = BoundingBox(Colour(kGreen, 40));
    EXPECT_NEAR(50, body.x, 1) << "panel picture";
    // 60 / 2 = 30: with the café name hidden the title takes no room, so the body starts at the
    // panel's own top.
    EXPECT_NEAR(30, body.y, 1) << "panel picture";
    EXPECT_NEAR(100, body.width, 1) << "panel picture";
}

TEST_F(PanelsTest, WallpaperCoversTheScreen)
{
    // 200 by 100: red left half, blue right half; at 640 by 480 it is cut at both sides.
    render_test::WritePicture(dir_.path(), "壁纸\\wall.png", 200, 100,
                              [](int x, int) { return x < 100 ? kRed : kBlue; });
    // To fill 480 rows the picture grows 4.8 times to 960 by 480, and 160 columns are cut at each
    // side. Its colour change lands at 480 - 160 = 320, the middle; the checks keep 12 pixels
    // away, where scaling does not blend the two colours.
    Render();
    EXPECT_TRUE(Near(kRed, Pixel(0, 0)));
    EXPECT_TRUE(Near(kRed, Pixel(kWidth / 2 - 12, kHeight - 1)));
    EXPECT_TRUE(Near(kBlue, Pixel(kWidth / 2 + 12, 0)));
    EXPECT_TRUE(Near(kBlue, Pixel(kWidth - 1, kHeight - 1)));

    // Random: from the wallpaper directory, or from 壁纸\ when it holds no picture.
    Picture("其它壁纸\\一.png", 8, 8, kYellow);
    scene_.partition.wallpaper.randomWallpaper = true;
    scene_.partition.wallpaper.wallpaperDirectory = dir_.path() + "其它壁纸";
    Render();
    EXPECT_TRUE(Near(kYellow, Pixel(kWidth / 2, kHeight / 2)));
    scene_.partition.wallpaper.wallpaperDirectory = dir_.path() + "没有这个目录";
    Render();
    EXPECT_TRUE(Near(kBlue, Pixel(kWidth - 1, 0)));
}

// A photograph's 24-bit pixels are read as they are decoded: each format gives the same
// colours in the same places.
TEST_F(PanelsTest, WallpapersOfEveryFormatCoverTheScreenAlike)
{
    // Red left, blue right above and green right below make a mirrored, upside-down or
    // channel-swapped picture visible. BMP files usually store their rows from the bottom up, and
    // JPEG changes colours slightly, hence the tolerance of 12.
    for (const char* name : {"wall.png", "wall.jpg", "wall.bmp"}) {
        render_test::WritePicture(dir_.path(), std::string("壁纸\\") + name, 200, 100,
                                  [](int x, int y) { return x < 100 ? kRed : y < 50 ? kBlue : kGreen; });
        // The files of the earlier rounds stay in the directory, so the name has to say which one
        // is meant.
        scene_.partition.wallpaper.fixedWallpaper = name;
        Render();
        EXPECT_TRUE(Near(kRed, Pixel(0, 0), 12)) << name << std::hex << " " << Pixel(0, 0);
        EXPECT_TRUE(Near(kRed, Pixel(kWidth / 2 - 20, kHeight - 1), 12)) << name;
        EXPECT_TRUE(Near(kBlue, Pixel(kWidth - 1, 0), 12)) << name << std::hex << " " << Pixel(kWidth - 1, 0);
        EXPECT_TRUE(Near(kGreen, Pixel(kWidth - 1, kHeight - 1), 12)) << name;
    }
}

TEST_F(PanelsTest, WeatherIconOnItsSideAndTheCalendarOnTheOther)
{
    // The icon's path is made of two settings used below: iconStyle names the directory and the
    // weather's condition the file.
    Picture("数据\\天气\\样式\\晴.png", 40, 40, kYellow);
    Picture("数据\\背景\\日历红.png", 80, 90, kRed);
    Picture("数据\\背景\\天气蓝.png", 120, 90, kBlue);
    storage::WeatherSettings& weather = scene_.partition.weather;
    weather.visible = true;
    weather.position = {storage::kOffset, "10", storage::kOffset, "10"};
    weather.iconStyle = "样式";
    weather.weatherBackground = "天气蓝";
    weather.calendarBackground = "日历红";
    scene_.weatherTemplate.lines = {"第一行=$city|#FFFFFF|12", "第四行=$DD|#FFFFFF|20|B"};
    facts_.weather[0].condition = "晴";

    // The alignment decides two things at once: with "-右" the weather box comes before the
    // calendar sheet and its icon stands on the left, with "右" both are the other way round.
    weather.alignment = "-右";
    Render();
    const Rect icon = BoundingBox(Colour(kYellow));
    const Rect box = BoundingBox(Colour(kBlue));
    const Rect sheet = BoundingBox(Colour(kRed));
    ExpectRect({10, 10, 120, 90}, box, "the weather box first");
    // The sheet follows the box's right edge at 130 with one padding between them.
    EXPECT_EQ(10 + 120 + render::kPadding, sheet.x);
    EXPECT_EQ(40, icon.width);
    EXPECT_LT(icon.x, box.x + box.width / 2) << "the icon on the left";

    weather.alignment = "右";
    Render();
    const Rect rightIcon = BoundingBox(Colour(kYellow));
    const Rect rightBox = BoundingBox(Colour(kBlue));
    EXPECT_EQ(10, BoundingBox(Colour(kRed)).x) << "the sheet first";
    EXPECT_GT(rightIcon.x, rightBox.x + rightBox.width / 2) << "the icon on the right";

    // No weather source: no icon.
    facts_.weather[0].condition.clear();
    Render();
    EXPECT_EQ(0, BoundingBox(Colour(kYellow)).width);
}

TEST_F(PanelsTest, NoticeTagAndDivider)
{
    ShowNoticeTitle({storage::kOffset, "0", storage::kOffset, "0"});
    Picture("数据\\背景\\线.png", 100, 3, kMagenta);
    storage::NoticeSettings& notice = scene_.partition.notice;
    notice.divider = "线";
    // Set after ShowNoticeTitle, which clears the lines. The middle line stands for the divider
    // picture, which keeps its own height of 3 whatever number follows it.
    scene_.noticeTemplate.lines = {"第一条|12", "<分割线>|20", "第二条|12"};
    const auto tagRed = Colour(0xFFE62828, 8);
    Render();
    // Checked first with the tag off, to be sure that nothing else on the canvas has the tag's
    // red.
    EXPECT_EQ(0, BoundingBox(tagRed).width);
    const Rect divider = BoundingBox(Colour(kMagenta));
    EXPECT_EQ(render::kPadding, divider.x);
    EXPECT_EQ(3, divider.height);

    notice.showNewTag = true;
    Render();
    const Rect tag = BoundingBox(tagRed);
    EXPECT_GT(tag.width, 10);
    // The title covers the rows 0 to 29, so a tag that ends by 30 lies within it.
    EXPECT_LE(tag.Bottom(), 30) << "on the title";
}

TEST_F(PanelsTest, MissingAndDamagedPicturesAreSkipped)
{
    Picture("数据\\背景\\好.png", 10, 10, kRed);
    Picture("数据\\贴图\\好.png", 10, 10, kRed);
    // The right signature followed by no chunks: the file looks like a PNG by its first eight
    // bytes and fails only when it is decoded.
    testing_support::WriteFileBytes(dir_ / "数据\\背景\\坏.png", "\x89PNG\r\n\x1a\n not really");
    testing_support::WriteFileBytes(dir_ / "数据\\贴图\\春节.png", "");
    storage::DesktopConfig& p = scene_.partition;
    p.nameBar.cafeNameStyle.visible = true;
    // The settings mix the name of the damaged file with names of which no file exists, since both
    // must be passed over in the same way.
    p.nameBar.titleBackground = "坏";
    p.nameBar.bodyBackground = "没有";
    p.nameBar.machineNumber.visible = true;
    p.weather.visible = true;
    p.weather.iconStyle = "没有";
    p.notice.visible = true;
    p.notice.divider = "坏";
    p.slogan.visible = true;
    p.slogan.background = "坏";
    p.sticker.enabled = true;
    p.illustration.enabled = true;
    // One entry names a file that was never written to that directory, the other asks for a random
    // picture where the test has put none.
    p.illustration.content = "坏.png_1_1|随机_2_2";
    p.wallpaper.fixedWallpaper = "没有.jpg";
    Render();
    EXPECT_EQ(0xFF000000u, Pixel(2, kHeight / 2)) << "no wallpaper: black";
    // White text within 40 proves that drawing went on after the bad pictures and did not stop at
    // the first one.
    EXPECT_GT(BoundingBox([](std::uint32_t c) { return Near(c, 0xFFFFFFFF, 40); }).width, 0) << "the texts are there";
}

} // namespace
