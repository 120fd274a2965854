#pragma once
// The parts of the desktop, each measured first and drawn where the position rule puts it.
#include "runtime/render/Canvas.h"
#include "runtime/render/Gdiplus.h"
#include "runtime/render/Pictures.h"
#include "runtime/render/Scene.h"
#include "runtime/render/TextPainter.h"
#include "runtime/render/Variables.h"

#include <functional>
#include <random>
#include <string>

namespace render {

// What every panel is made with.
struct PanelContext {
    const Scene& scene;
    const RenderFacts& facts;
    const VariableContext& variables;
    PictureStore& pictures;
    const TextPainter& painter;
    std::mt19937& random;

    // Program directory + a fixed directory name.
    std::string Dir(const char* name) const { return scene.programDir + name; }
    // A text with its variables, no longer than the longest line that is drawn (a
    // character takes two bytes at most).
    std::string Expand(const std::string& text) const
    {
        return ExpandVariables(text, variables, 2 * kMaxLineCharacters);
    }
};

// A measured panel; `draw` paints it with its top left corner at x, y.
struct Block {
    int width = 0;
    int height = 0;
    std::function<void(Canvas& canvas, int x, int y)> draw;

    bool Empty() const { return width <= 0 || height <= 0 || !draw; }
};

// The largest width a panel takes, whatever the skin's style width says.
constexpr int kMaxPanelWidth = 8192;

// Inner margin of the text panels and the space between their lines.
constexpr int kPadding = 8;
constexpr int kLineGap = 4;

// Empty blocks for a panel that is switched off or has nothing to show.
Block NamePanel(const PanelContext& context);
Block WeatherPanel(const PanelContext& context);
Block NoticePanel(const PanelContext& context);
Block SloganPanel(const PanelContext& context);
Block StickerPanel(const PanelContext& context);

// Stands in for a picture that is missing (RenderFacts::markMissing): a grey box with a red
// cross, the size a picture of its kind is likely to have.
Block MissingPictureBlock();

// The skin's style width, or the picture's when it gives none; at least the content's.
int PanelWidth(const PanelContext& context, Gdiplus::Bitmap* picture, int contentWidth);

} // namespace render
