#pragma once
// The preview's call into the desktop runtime: desk.dll's export RenderPreview draws one
// partition, given as desk.ini text, into the caller's pixels. Plain C structures, so that
// nothing of either module's C++ runtime crosses between them.
#include <string>
#include <vector>

extern "C" {

// What a drawn element is, as the renderer names them.
enum DeskPreviewElementKind {
    kPreviewIllustration, kPreviewName, kPreviewWeather, kPreviewNotice, kPreviewSlogan, kPreviewSticker,
};

struct DeskPreviewElement {
    int element; // DeskPreviewElementKind
    int x, y, width, height; // on the screen laid out, which it may lie partly or wholly outside
};

struct DeskPreviewCall {
    // In: one partition as desk.ini text (code page 936), the pictures taken from desk.dll's
    // directory; the screen it is laid out for and the pixels that show it; the day and the
    // seed of the random choices.
    const char* configuration;
    int configurationSize;
    int screenWidth, screenHeight, pixelWidth, pixelHeight;
    int year, month, day;
    unsigned seed;
    // Out, into the caller's buffers: pixelWidth x pixelHeight pixels (0xAARRGGBB, rows from
    // the top); the elements drawn, in drawing order; the pictures named but absent, full
    // paths each ended by '\n', the whole ended by '\0'.
    unsigned* pixels;
    DeskPreviewElement* elements;
    int elementCapacity;
    int elementCount;
    char* missing;
    int missingCapacity;
};

// Nonzero when the picture was drawn.
typedef int(__cdecl* DeskRenderPreviewFunction)(DeskPreviewCall* call);

} // extern "C"

namespace runtime {

// What the preview asks and gets back, on this program's side.
struct PreviewRender {
    std::string configuration;
    int screenWidth = 0, screenHeight = 0, pixelWidth = 0, pixelHeight = 0;
    int year = 0, month = 0, day = 0;
    unsigned seed = 0;

    std::vector<unsigned> pixels;
    std::vector<DeskPreviewElement> elements;
    std::vector<std::string> missing;
};

// Loads the desktop runtime desk.dll on the first call (and keeps it) and draws `render`.
// False when desk.dll or its export is missing or it drew nothing. Safe to call from a
// thread other than the user interface's, one call at a time.
bool RenderPreview(PreviewRender& render);

} // namespace runtime
