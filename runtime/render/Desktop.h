#pragma once
// The whole desktop picture of one partition.
#include "runtime/render/Canvas.h"
#include "runtime/render/Scene.h"

namespace render {

// Draws, in this order: the wallpaper, the illustrations, the name panel, the weather and
// calendar panel, the notice board, the slogan and the holiday sticker. Panels are placed
// in the same order, so a "Z" position follows the panel before it in that list that is
// shown (the name panel's own position starts the chain when it is hidden).
void RenderDesktop(const Scene& scene, const RenderFacts& facts, Canvas& canvas);

} // namespace render
