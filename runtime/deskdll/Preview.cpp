// desk.dll's preview for the configuration program: one partition, handed over as desk.ini
// text, drawn into the caller's pixels with what it could not show. The pictures are this
// library's directory's, as for the test run.
#include "runtime/deskdll/DeskDll.h"

#include "runtime/PreviewCall.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/GdiplusSession.h"
#include "storage/PartitionText.h"

#include <algorithm>
#include <cstring>

namespace deskdll {

namespace {

static_assert(static_cast<int>(render::Element::kIllustration) == kPreviewIllustration &&
                  static_cast<int>(render::Element::kName) == kPreviewName &&
                  static_cast<int>(render::Element::kWeather) == kPreviewWeather &&
                  static_cast<int>(render::Element::kNotice) == kPreviewNotice &&
                  static_cast<int>(render::Element::kSlogan) == kPreviewSlogan &&
                  static_cast<int>(render::Element::kSticker) == kPreviewSticker,
              "the preview's element kinds are the renderer's");

bool DrawPreview(DeskPreviewCall& call)
{
    if (!call.configuration || call.configurationSize < 0 || !call.pixels || call.pixelWidth <= 0 ||
        call.pixelHeight <= 0 || call.screenWidth <= 0 || call.screenHeight <= 0)
        return false;
    if (!render::StartGdiplusForProcess())
        return false;
    render::Scene scene;
    storage::DesktopConfig partition;
    storage::SharedLists lists;
    if (!storage::PartitionFromText(std::string(call.configuration, call.configurationSize), scene.global,
                                    partition, lists))
        return false;
    scene = render::MakeScene(LibraryDir(), scene.global, partition, lists);

    render::RenderFacts facts;
    facts.today = {call.year, call.month, call.day};
    facts.machine = render::QueryMachineFacts();
    facts.seed = call.seed;
    facts.markMissing = true;
    render::Canvas canvas(call.screenWidth, call.screenHeight, call.pixelWidth, call.pixelHeight);
    render::RenderReport report;
    render::RenderDesktop(scene, facts, canvas, &report);

    const std::vector<std::uint32_t>& pixels = canvas.Pixels();
    std::copy(pixels.begin(), pixels.end(), call.pixels);
    call.elementCount = 0;
    for (const render::DrawnElement& drawn : report.drawn) {
        if (!call.elements || call.elementCount >= call.elementCapacity)
            break;
        call.elements[call.elementCount++] = {static_cast<int>(drawn.element), drawn.rect.x, drawn.rect.y,
                                              drawn.rect.width, drawn.rect.height};
    }
    if (call.missing && call.missingCapacity > 0) {
        std::string missing;
        for (const std::string& path : report.missingPictures)
            if (missing.size() + path.size() + 2 <= static_cast<size_t>(call.missingCapacity))
                missing += path + "\n";
        std::memcpy(call.missing, missing.c_str(), missing.size() + 1);
    }
    return true;
}

} // namespace

} // namespace deskdll

extern "C" __declspec(dllexport) int __cdecl RenderPreview(DeskPreviewCall* call)
{
    // Nothing may reach the host, which knows nothing of this library's exceptions.
    try {
        return call && deskdll::DrawPreview(*call) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
