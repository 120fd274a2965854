#pragma once
// What the preview asks the desktop runtime to draw and what it gets back.
#include "runtime/PreviewCall.h"

namespace editor {

struct PreviewRequest {
    runtime::PreviewRender render; // what to draw; its results are the frame's
    unsigned generation = 0;
};

struct PreviewFrame {
    unsigned generation = 0;
    bool drawn = false; // false when the runtime could not draw it (no desk.dll of ours)
    runtime::PreviewRender render;
};

} // namespace editor
