#include "runtime/PreviewCall.h"

#include <windows.h>

#include "program/ProgramFiles.h"

#include <algorithm>
#include <mutex>

namespace runtime {

namespace {

// The most elements a desktop draws: a few panels and the illustrations of one list.
constexpr int kElementCapacity = 256;
constexpr int kMissingCapacity = 16 * 1024;

DeskRenderPreviewFunction PreviewFunction()
{
    static std::once_flag loaded;
    static DeskRenderPreviewFunction function = nullptr;
    std::call_once(loaded, [] {
        // By its bare name, as the test run loads it: the program directory comes first. A
        // desk.dll without the export is let go at once, as the test run would leave it.
        if (HMODULE library = LoadLibraryA(program::names::kDeskDll)) {
            function = reinterpret_cast<DeskRenderPreviewFunction>(
                reinterpret_cast<void (*)()>(GetProcAddress(library, "RenderPreview")));
            if (!function)
                FreeLibrary(library);
        }
    });
    return function;
}

} // namespace

bool RenderPreview(PreviewRender& render)
{
    DeskRenderPreviewFunction function = PreviewFunction();
    if (!function || render.pixelWidth <= 0 || render.pixelHeight <= 0)
        return false;
    render.pixels.assign(static_cast<size_t>(render.pixelWidth) * render.pixelHeight, 0);
    render.elements.assign(kElementCapacity, DeskPreviewElement{});
    std::vector<char> missing(kMissingCapacity, '\0');

    DeskPreviewCall call = {};
    call.configuration = render.configuration.data();
    call.configurationSize = static_cast<int>(render.configuration.size());
    call.screenWidth = render.screenWidth;
    call.screenHeight = render.screenHeight;
    call.pixelWidth = render.pixelWidth;
    call.pixelHeight = render.pixelHeight;
    call.year = render.year;
    call.month = render.month;
    call.day = render.day;
    call.seed = render.seed;
    call.pixels = render.pixels.data();
    call.elements = render.elements.data();
    call.elementCapacity = kElementCapacity;
    call.missing = missing.data();
    call.missingCapacity = kMissingCapacity;
    if (!function(&call))
        return false;
    render.elements.resize(std::clamp(call.elementCount, 0, kElementCapacity));
    render.missing.clear();
    missing.back() = '\0';
    std::string all(missing.data());
    for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
        render.missing.push_back(all.substr(start, end - start));
    return true;
}

} // namespace runtime
