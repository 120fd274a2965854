// What a hand-edited desk.ini can hold that the program's own edits never write: values
// of megabytes, names of thousands of characters, templates of thousands of lines, huge
// and degenerate pictures and sizes. Each renders, with what a screen can show of it.
#include "RenderFixture.h"

#include "framework/Text.h"
#include "runtime/render/Panels.h"
#include "runtime/render/TemplateLines.h"

#include <random>
#include <string>

namespace {

using render::Rect;
using render_test::Colour;
using render_test::RenderFixture;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Reserves the full length first, since the tests build strings of ten megabytes from pieces of a
// few bytes.
std::string Repeated(const std::string& piece, size_t times)
{
    std::string s;
    s.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Adds a way to make a single panel, so that its height can be compared without rendering a whole
// desktop.
class BoundsTest : public RenderFixture {
protected:
    // One panel of the partition made as the renderer makes it.
    render::Block Make(render::Block (*panel)(const render::PanelContext&))
    {
        render::VariableContext variables;
        render::PictureStore pictures;
        const render::TextPainter painter("微软雅黑", 0, "#000000", 0, kWidth);
        // A fixed seed gives each call the same random choices, so heights from separate calls can
        // be compared.
        std::mt19937 random(1);
        const render::PanelContext context{scene_, facts_, variables, pictures, painter, random};
        render::Block block = panel(context);
        block.draw = nullptr; // it refers to the context's parts
        return block;
    }
};

TEST_F(BoundsTest, TenMegabyteValuesRender)
{
    // The piece is four bytes, a double-byte character, a letter and the '$' that also starts
    // variables such as $city, so 2621440 repeats make ten megabytes.
    const std::string tenMegabytes = Repeated("网W$", (10 << 20) / 4);
    storage::DesktopConfig& p = scene_.partition;
    scene_.global.cafeName = tenMegabytes;
    p.nameBar.cafeNameStyle.visible = true;
    p.nameBar.machineNumber.visible = true;
    p.nameBar.machineNumber.text = tenMegabytes;
    p.notice.visible = true;
    p.notice.titleText = tenMegabytes;
    scene_.noticeTemplate.lines = {tenMegabytes};
    p.slogan.visible = true;
    p.slogan.text = tenMegabytes;
    // Green is for the slogan, so that its box can be found among the other texts, which are just
    // as long.
    p.slogan.colour = "#00FF00";
    p.slogan.size = 30;
    p.slogan.italic = false;
    p.slogan.shadow = false;
    p.slogan.background = "";
    p.slogan.position = {storage::kCentred, "X", storage::kOffset, "-10"};
    Render();
    // The slogan, wider than the screen and centred, runs from edge to edge.
    const Rect slogan = BoundingBox(Colour(kGreen, 60));
    EXPECT_LT(slogan.x, 10);
    EXPECT_GT(slogan.Right(), kWidth - 10);
}

// A fitted text must be a start of the original, shorter exactly where the case says so, and end
// between characters.
TEST_F(BoundsTest, LongTextsAreCutByCharactersToWhatALineShows)
{
    const render::TextPainter painter("微软雅黑", 0, "#000000", 0, kWidth);
    const render::TextLook look{20, true, false, "#FFFFFF", false};
    struct Case {
        std::string text;
        bool cut;
    };
    // Mixed widths show a cut made by bytes: the leading "W" moves every double-byte character to
    // an odd offset, so cutting after an even number of bytes would split one.
    const Case cases[] = {
        {Repeated("网", 2000), true},
        {Repeated("a网", 1000), true},
        {"W" + Repeated("网", 2000), true},
        {Repeated("网", 100), false},
        {std::string("网吧\x81"), false}, // ends in a lone lead byte: kept as it is
    };
    for (const Case& c : cases) {
        const std::string fitted(painter.Fit(c.text, look));
        EXPECT_EQ(0u, c.text.compare(0, fitted.size(), fitted)) << "a start of the text";
        EXPECT_EQ(c.cut, fitted.size() < c.text.size()) << c.text.size();
        // What follows holds for cut texts. An uncut one may end in half a character, as the last
        // case does.
        if (!c.cut)
            continue;
        EXPECT_EQ(fitted.size(), text::CompleteLength(fitted)) << "no character split";
        // Still more than the line can show.
        EXPECT_GT(painter.Measure(c.text, look).width, kWidth) << c.text.size();
    }
    // At the smallest size a line holds the most characters, never more than the bound.
    const render::TextPainter wide("微软雅黑", 0, "#000000", 0, 100000);
    // A width of 100000 with a narrow letter at size 1 makes the character bound decide, not the
    // width. Each 'i' is one byte, so size() counts characters.
    const std::string many(100000, 'i');
    EXPECT_EQ(render::kMaxLineCharacters, wide.Fit(many, {1, false, false, "", false}).size());
}

TEST_F(BoundsTest, LongCafeNameFillsItsTitle)
{
    Picture("数据\\背景\\标题红.png", 200, 40, kRed);
    storage::NameSettings& name = scene_.partition.nameBar;
    name.position = {storage::kOffset, "0", storage::kOffset, "0"};
    name.titleBackground = "标题红";
    name.cafeNameStyle.visible = true;
    name.cafeNameStyle.size = 20;
    name.cafeNameStyle.colour = "#0000FF";
    // Without a shadow and in a blue of its own, the text can be measured apart from the red title
    // behind it.
    name.cafeNameStyle.shadow = false;
    scene_.global.cafeName = Repeated("网", 2000);
    Render();
    // The box covers just what lies on the canvas, so a title running past it measures exactly
    // kWidth.
    EXPECT_EQ(kWidth, BoundingBox(Colour(kRed)).width) << "the title reaches past the screen";
    const Rect text = BoundingBox(Colour(kBlue, 60));
    EXPECT_LT(text.x, render::kPadding + 4);
    EXPECT_GT(text.Right(), kWidth - 25);
}

TEST_F(BoundsTest, TemplatesShowTheirFirstLinesOnly)
{
    scene_.partition.notice.visible = true;
    scene_.partition.notice.titleText = "";
    scene_.partition.weather.visible = true;
    // Fills the template with equal lines and returns the panel's height, so a line that is shown
    // makes the panel taller and one that is dropped does not.
    const auto noticeHeight = [&](size_t lines) {
        scene_.noticeTemplate.lines.assign(lines, "公告|#FF0000|12");
        return Make(&render::NoticePanel).height;
    };
    const auto weatherHeight = [&](size_t lines) {
        scene_.weatherTemplate.lines.assign(lines, "第三行=天气|12");
        return Make(&render::WeatherPanel).height;
    };
    // The two lambdas have different types; std::function gives them one type to loop over.
    for (const auto& height : {std::function<int(size_t)>(noticeHeight), std::function<int(size_t)>(weatherHeight)}) {
        const int bounded = height(render::kMaxTemplateLines);
        // One line fewer must be lower, which shows that the last permitted line still counts. One
        // more, or 20000, must add nothing.
        EXPECT_GT(bounded, height(render::kMaxTemplateLines - 1));
        EXPECT_EQ(bounded, height(render::kMaxTemplateLines + 1));
        EXPECT_EQ(bounded, height(20000));
    }
}

TEST_F(BoundsTest, PicturesBeyondTheBoundsAreNotRead)
{
    render::PictureStore pictures;
    const std::string dir = dir_.path() + "数据\\背景";
    for (const char* extension : {".png", ".jpg", ".bmp"}) {
        const std::string e = extension;
        Picture("数据\\背景\\wide" + e, render::kMaxPictureSide, 2, kRed);
        Picture("数据\\背景\\wider" + e, render::kMaxPictureSide + 1, 1, kRed);
        Picture("数据\\背景\\tall" + e, 1, render::kMaxPictureSide + 1, kRed);
        // The bound is inclusive: a side of kMaxPictureSide loads and one pixel more is refused,
        // in width and in height, for each file type.
        EXPECT_NE(nullptr, pictures.Load(dir + "\\wide" + e)) << e;
        EXPECT_EQ(nullptr, pictures.Load(dir + "\\wider" + e)) << e;
        EXPECT_EQ(nullptr, pictures.Load(dir + "\\tall" + e)) << e;
    }
}

// Sizes of nothing or next to nothing everywhere a size goes into a computation.
TEST_F(BoundsTest, DegenerateSizesRender)
{
    Picture("数据\\背景\\点.png", 1, 1, kRed);
    Picture("数据\\背景\\线.png", 1, 50, kRed);
    Picture("数据\\贴图\\点.png", 1, 1, kRed);
    Picture("数据\\插图\\点.png", 1, 1, kRed);
    storage::DesktopConfig& p = scene_.partition;
    p.nameBar.cafeNameStyle.visible = true;
    p.nameBar.machineNumber.visible = true;
    p.nameBar.titleBackground = "点";
    p.nameBar.bodyBackground = "线";
    p.weather.visible = true;
    p.weather.weatherBackground = "点";
    p.weather.calendarBackground = "线";
    p.notice.visible = true;
    p.notice.titleBackground = "线";
    p.notice.bodyBackground = "点";
    p.notice.divider = "点";
    p.slogan.visible = true;
    p.slogan.background = "点";
    p.sticker.enabled = true;
    p.sticker.autoPicture = false;
    p.sticker.picture = "点";
    p.illustration.enabled = true;
    // Entries are separated by '|' and give a picture with its x and y. The first lies at 0, 0,
    // which the check at the end relies on.
    p.illustration.content = "点.png_0_0|点.png_-1_-1|点.png_X_X|点.png_Z_Z";
    // Sizes 0 and 1 go to the divider, the line spacing and plain text, as each is handled by its
    // own kind of template line.
    scene_.noticeTemplate.lines = {"<分割线>|0", "<行间距>|0", "<分割线>|1", "字|1", "字|0"};
    scene_.weatherTemplate.lines = {"第一行=字|1", "第三行=字|0", "第八行=|9999"};
    // Four sizes, four style widths and four canvases make 64 renders. 1 << 30 is 1073741824, and
    // doubling it no longer fits a signed int, so sums with the style width are put to the test
    // too.
    for (int size : {0, -5, 1, 100000}) {
        for (int styleWidth : {-1, 0, 1, 1 << 30}) {
            p.skin.styleWidth = styleWidth;
            p.nameBar.cafeNameStyle.size = size;
            p.nameBar.machineNumber.size = size;
            p.notice.titleStyle.size = size;
            p.slogan.size = size;
            for (const auto& canvas : {std::pair{1, 1}, std::pair{1, 300}, std::pair{300, 1}, std::pair{2, 2}})
                Render(canvas.first, canvas.second);
        }
    }
    // The last render, 2 by 2, was drawn to its end: the illustration lies at the top left.
    EXPECT_TRUE(render_test::Near(kRed, Pixel(0, 0), 3)) << std::hex << Pixel(0, 0);
}

} // namespace
