#include "runtime/render/TextPainter.h"

#include "framework/Text.h"
#include "storage/ColourText.h"
#include "storage/DisplaySettings.h"

#include <algorithm>

namespace render {

namespace {

int EmPixels(const TextLook& look)
{
    return std::min(look.size, kMaxTextSize);
}

int StyleOf(const TextLook& look)
{
    return (look.bold ? Gdiplus::FontStyleBold : 0) | (look.italic ? Gdiplus::FontStyleItalic : 0);
}

std::unique_ptr<Gdiplus::FontFamily> FindFamily(const std::string& fontName)
{
    const std::wstring candidates[] = {text::Widen(fontName), L"微软雅黑", L"Microsoft YaHei",
                                       L"WenQuanYi Micro Hei", L"SimSun", L"宋体"};
    for (const std::wstring& name : candidates) {
        if (name.empty())
            continue;
        auto family = std::make_unique<Gdiplus::FontFamily>(name.c_str());
        if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable())
            return family;
    }
    return std::unique_ptr<Gdiplus::FontFamily>(Gdiplus::FontFamily::GenericSansSerif()->Clone());
}

// The hint the canvas draws with; the measuring surface takes the same.
void SetTextHint(Gdiplus::Graphics& graphics)
{
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

// How far the effect reaches past the glyphs.
int EffectReach(const TextLook& look)
{
    return look.effect ? std::max(2, EmPixels(look) / 10) : 0;
}

} // namespace

Gdiplus::Color ColourOf(const std::string& colourText, Gdiplus::Color fallback, BYTE alpha)
{
    int red = 0, green = 0, blue = 0;
    if (!storage::ParseColourText(colourText, red, green, blue))
        return Gdiplus::Color(alpha, fallback.GetR(), fallback.GetG(), fallback.GetB());
    return Gdiplus::Color(alpha, static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
}

TextPainter::TextPainter(const std::string& fontName, int effectKind, const std::string& effectColour, int alpha,
                         int widestLine)
    : family_(FindFamily(fontName)), effectKind_(effectKind),
      effectColour_(ColourOf(effectColour, Gdiplus::Color(0, 0, 0), static_cast<BYTE>(std::clamp(alpha, 0, 255)))),
      widestLine_(std::max(1, widestLine)),
      measureSurface_(std::make_unique<Gdiplus::Bitmap>(1, 1, PixelFormat32bppPARGB)),
      measure_(std::make_unique<Gdiplus::Graphics>(measureSurface_.get()))
{
    SetTextHint(*measure_);
}

TextPainter::~TextPainter() = default;

std::string_view TextPainter::Fit(std::string_view text, const TextLook& look) const
{
    return Cut(text, look, widestLine_);
}

std::string_view TextPainter::Cut(std::string_view text, const TextLook& look, int width) const
{
    const size_t fifthOfEm = static_cast<size_t>(std::max(1, EmPixels(look) / 5));
    const size_t characters =
        std::min(kMaxLineCharacters, static_cast<size_t>(std::max(0, width)) / fifthOfEm + 1);
    size_t at = 0;
    for (size_t counted = 0; at < text.size() && counted < characters; ++counted)
        at += text::IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
    return text.substr(0, at);
}

Gdiplus::Font& TextPainter::FontOf(const TextLook& look) const
{
    std::unique_ptr<Gdiplus::Font>& font = fonts_[{EmPixels(look), StyleOf(look)}];
    if (!font)
        font = std::make_unique<Gdiplus::Font>(family_.get(), static_cast<Gdiplus::REAL>(EmPixels(look)), StyleOf(look),
                                               Gdiplus::UnitPixel);
    return *font;
}

int TextPainter::LineHeight(const TextLook& look) const
{
    const int style = StyleOf(look);
    const double height =
        EmPixels(look) * family_->GetLineSpacing(style) / std::max<UINT16>(1, family_->GetEmHeight(style));
    return static_cast<int>(height + 0.99) + EffectReach(look);
}

TextSize TextPainter::Measure(const std::string& text, const TextLook& look) const
{
    if (text.empty() || look.size <= 0)
        return {};
    const std::wstring wide = text::Widen(std::string(Fit(text, look)));
    Gdiplus::RectF bounds;
    measure_->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &FontOf(look), Gdiplus::PointF(0, 0),
                            Gdiplus::StringFormat::GenericTypographic(), &bounds);
    return {static_cast<int>(bounds.Width + 0.99) + EffectReach(look), LineHeight(look)};
}

void TextPainter::Draw(Gdiplus::Graphics& graphics, const std::string& text, const TextLook& look, int x, int y) const
{
    if (text.empty() || look.size <= 0)
        return;
    Gdiplus::Rect visible;
    graphics.GetVisibleClipBounds(&visible);
    if (x >= visible.GetRight() || y >= visible.GetBottom() || y + LineHeight(look) <= visible.GetTop())
        return;
    // Nothing past the visible right edge is drawn: no character is narrower than a fifth
    // of an em.
    const std::string_view shown = Cut(text, look, std::min(widestLine_, visible.GetRight() - x));
    const std::wstring wide = text::Widen(std::string(shown));
    const Gdiplus::Font& font = FontOf(look);
    const Gdiplus::StringFormat* format = Gdiplus::StringFormat::GenericTypographic();
    const auto draw = [&](const Gdiplus::Brush& brush, Gdiplus::REAL dx, Gdiplus::REAL dy) {
        graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font,
                            Gdiplus::PointF(static_cast<Gdiplus::REAL>(x) + dx, static_cast<Gdiplus::REAL>(y) + dy),
                            format, &brush);
    };
    if (look.effect) {
        const Gdiplus::SolidBrush effect(effectColour_);
        const Gdiplus::REAL em = static_cast<Gdiplus::REAL>(EmPixels(look));
        if (effectKind_ == storage::kOutlineEffect) {
            // The outline: the text in the effect's colour around the glyphs, a sixteenth
            // of an em out in eight directions, so that it follows the drawn glyphs exactly.
            const Gdiplus::REAL r = std::max<Gdiplus::REAL>(1, em / 16);
            const Gdiplus::REAL d = r * 0.7071f;
            const Gdiplus::REAL offsets[8][2] = {{-r, 0}, {r, 0}, {0, -r}, {0, r}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
            for (const auto& offset : offsets)
                draw(effect, offset[0], offset[1]);
        } else {
            const Gdiplus::REAL offset = std::max<Gdiplus::REAL>(1, static_cast<int>(em) / 14);
            draw(effect, offset, offset);
        }
    }
    draw(Gdiplus::SolidBrush(ColourOf(look.colour, Gdiplus::Color(255, 255, 255))), 0, 0);
}

} // namespace render
