#include "runtime/render/TextPainter.h"

#include "framework/Text.h"
#include "storage/ColourText.h"
#include "storage/DisplaySettings.h"

#include <algorithm>

namespace render {

namespace {

Gdiplus::REAL EmSize(const TextLook& look)
{
    return static_cast<Gdiplus::REAL>(std::min(look.size, kMaxTextSize));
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

} // namespace

Gdiplus::Color ColourOf(const std::string& colourText, Gdiplus::Color fallback, BYTE alpha)
{
    int red = 0, green = 0, blue = 0;
    if (!storage::ParseColourText(colourText, red, green, blue))
        return Gdiplus::Color(alpha, fallback.GetR(), fallback.GetG(), fallback.GetB());
    return Gdiplus::Color(alpha, static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
}

TextPainter::TextPainter(const std::string& fontName, int effectKind, const std::string& effectColour, int alpha)
    : family_(FindFamily(fontName)), effectKind_(effectKind),
      effectColour_(ColourOf(effectColour, Gdiplus::Color(0, 0, 0), static_cast<BYTE>(std::clamp(alpha, 0, 255)))),
      measureSurface_(std::make_unique<Gdiplus::Bitmap>(1, 1, PixelFormat32bppPARGB)),
      measure_(std::make_unique<Gdiplus::Graphics>(measureSurface_.get()))
{
    measure_->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

TextPainter::~TextPainter() = default;

TextSize TextPainter::Measure(const std::string& text, const TextLook& look) const
{
    if (text.empty() || look.size <= 0)
        return {};
    const std::wstring wide = text::Widen(text);
    const int style = StyleOf(look);
    Gdiplus::Font font(family_.get(), EmSize(look), style, Gdiplus::UnitPixel);
    Gdiplus::RectF bounds;
    measure_->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &font, Gdiplus::PointF(0, 0),
                            Gdiplus::StringFormat::GenericTypographic(), &bounds);
    const double lineHeight =
        EmSize(look) * family_->GetLineSpacing(style) / std::max<UINT16>(1, family_->GetEmHeight(style));
    // Room for the effect, which reaches past the glyphs.
    const int extra = look.effect ? std::max(2, static_cast<int>(EmSize(look)) / 10) : 0;
    return {static_cast<int>(bounds.Width + 0.99) + extra, static_cast<int>(lineHeight + 0.99) + extra};
}

void TextPainter::Draw(Gdiplus::Graphics& graphics, const std::string& text, const TextLook& look, int x, int y) const
{
    if (text.empty() || look.size <= 0)
        return;
    const std::wstring wide = text::Widen(text);
    Gdiplus::GraphicsPath path;
    path.AddString(wide.c_str(), static_cast<INT>(wide.size()), family_.get(), StyleOf(look), EmSize(look),
                   Gdiplus::PointF(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(y)),
                   Gdiplus::StringFormat::GenericTypographic());
    if (look.effect && effectKind_ == storage::kOutlineEffect) {
        Gdiplus::Pen pen(effectColour_, std::max<Gdiplus::REAL>(2, EmSize(look) / 8));
        pen.SetLineJoin(Gdiplus::LineJoinRound);
        graphics.DrawPath(&pen, &path);
    } else if (look.effect) {
        const Gdiplus::REAL offset = std::max<Gdiplus::REAL>(1, static_cast<int>(EmSize(look)) / 14);
        Gdiplus::GraphicsPath shadow;
        shadow.AddPath(&path, FALSE);
        Gdiplus::Matrix shift(1, 0, 0, 1, offset, offset);
        shadow.Transform(&shift);
        Gdiplus::SolidBrush brush(effectColour_);
        graphics.FillPath(&brush, &shadow);
    }
    Gdiplus::SolidBrush brush(ColourOf(look.colour, Gdiplus::Color(255, 255, 255)));
    graphics.FillPath(&brush, &path);
}

} // namespace render
