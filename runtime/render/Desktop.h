#pragma once
// The whole desktop picture of one partition.
#include "runtime/render/Canvas.h"
#include "runtime/render/Placement.h"
#include "runtime/render/Scene.h"

#include <string>
#include <vector>

namespace render {

// The parts of the desktop that are placed on it.
enum class Element { kIllustration, kName, kWeather, kNotice, kSlogan, kSticker };

struct DrawnElement {
    Element element;
    Rect rect; // on the screen, which it may lie partly or wholly outside
};

// What a render drew and what it could not.
struct RenderReport {
    std::vector<DrawnElement> drawn; // in drawing order: the last one is on top
    std::vector<std::string> missingPictures; // full paths named but absent
};

// Draws, in this order: the wallpaper, the illustrations, the name panel, the weather and
// calendar panel, the notice board, the slogan and the holiday sticker. Panels are placed
// in the same order, so a "Z" position follows the panel before it in that list that is
// shown (the name panel's own position starts the chain when it is hidden).
void RenderDesktop(const Scene& scene, const RenderFacts& facts, Canvas& canvas, RenderReport* report = nullptr);

} // namespace render
