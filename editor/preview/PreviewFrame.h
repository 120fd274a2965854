#pragma once
// What the preview renders from and what it gets back.
#include "runtime/render/Desktop.h"
#include "runtime/render/Scene.h"

#include <cstdint>
#include <vector>

namespace editor {

struct PreviewRequest {
    render::Scene scene;
    render::RenderFacts facts;
    int screenWidth = 0;  // the client screen the desktop is laid out for
    int screenHeight = 0;
    int pixelWidth = 0;   // the picture the preview shows
    int pixelHeight = 0;
    unsigned generation = 0;
};

struct PreviewFrame {
    unsigned generation = 0;
    render::RenderFacts facts; // what it was rendered with
    int screenWidth = 0;
    int screenHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, row by row from the top
    render::RenderReport report;
};

// Renders a request: the full-size layout drawn at the request's pixel size.
PreviewFrame RenderPreview(const PreviewRequest& request);

} // namespace editor
