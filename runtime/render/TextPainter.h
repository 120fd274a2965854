#pragma once
// Anti-aliased text in one font family, with the desktop's shared text effect: a shadow
// or an outline in the skin's shadow colour and transparency.
#include "runtime/render/Gdiplus.h"

#include <memory>
#include <string>

namespace render {

// Font sizes are kept within this many pixels.
constexpr int kMaxTextSize = 400;

struct TextLook {
    int size = 14;           // em height in pixels; nothing is drawn for 0 or less
    bool bold = false;
    bool italic = false;
    std::string colour;      // a colour text; white when it does not parse
    bool effect = false;     // the text's own switch for the shared effect
};

struct TextSize {
    int width = 0;
    int height = 0;
};

class TextPainter {
public:
    // `fontName` first, then fonts that carry Chinese, then the system's sans serif.
    // effectKind is storage::TextEffect; `alpha` (0 to 255) the effect's opacity.
    TextPainter(const std::string& fontName, int effectKind, const std::string& effectColour, int alpha);
    ~TextPainter();

    // The advance width and line height of one line; 0 by 0 for an empty text.
    TextSize Measure(const std::string& text, const TextLook& look) const;
    // One line with its top left corner at x, y.
    void Draw(Gdiplus::Graphics& graphics, const std::string& text, const TextLook& look, int x, int y) const;

private:
    std::unique_ptr<Gdiplus::FontFamily> family_;
    int effectKind_;
    Gdiplus::Color effectColour_;
    std::unique_ptr<Gdiplus::Bitmap> measureSurface_;
    std::unique_ptr<Gdiplus::Graphics> measure_;
};

// A colour text as an opaque GDI+ colour; `fallback` when it does not parse.
Gdiplus::Color ColourOf(const std::string& colourText, Gdiplus::Color fallback, BYTE alpha = 255);

} // namespace render
