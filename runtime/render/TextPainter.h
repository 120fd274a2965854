#pragma once
// Anti-aliased text in one font family, with the desktop's shared text effect: a shadow
// or an outline in the skin's shadow colour and transparency. Every text is measured with
// the font, format and rendering hint it is drawn with, so that what is centred by its
// measure is centred as drawn, bold text too.
#include "runtime/render/Gdiplus.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace render {

// Font sizes are kept within this many pixels.
constexpr int kMaxTextSize = 400;
// No line is longer than this many characters, whatever its size.
constexpr size_t kMaxLineCharacters = 4096;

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
    // `widestLine` is the width in pixels of the widest line that can be seen (the
    // canvas's): a text longer than that can show is cut before it is measured or drawn.
    TextPainter(const std::string& fontName, int effectKind, const std::string& effectColour, int alpha,
                int widestLine);
    ~TextPainter();

    // The start of `text` that is measured and drawn: whole characters, no more than a
    // line of widestLine pixels holds at a fifth of an em each (no glyph is narrower),
    // and at most kMaxLineCharacters.
    std::string_view Fit(std::string_view text, const TextLook& look) const;
    // The advance width and line height of one line; 0 by 0 for an empty text.
    TextSize Measure(const std::string& text, const TextLook& look) const;
    // One line with its top left corner at x, y; nothing when it is wholly off the
    // graphics' visible area.
    void Draw(Gdiplus::Graphics& graphics, const std::string& text, const TextLook& look, int x, int y) const;

private:
    // The start of `text` that a line of `width` pixels can show.
    std::string_view Cut(std::string_view text, const TextLook& look, int width) const;
    Gdiplus::Font& FontOf(const TextLook& look) const;
    int LineHeight(const TextLook& look) const;

    std::unique_ptr<Gdiplus::FontFamily> family_;
    int effectKind_;
    Gdiplus::Color effectColour_;
    int widestLine_;
    std::unique_ptr<Gdiplus::Bitmap> measureSurface_;
    std::unique_ptr<Gdiplus::Graphics> measure_;
    mutable std::map<std::pair<int, int>, std::unique_ptr<Gdiplus::Font>> fonts_; // by size and style
};

// A colour text as an opaque GDI+ colour; `fallback` when it does not parse.
Gdiplus::Color ColourOf(const std::string& colourText, Gdiplus::Color fallback, BYTE alpha = 255);

} // namespace render
