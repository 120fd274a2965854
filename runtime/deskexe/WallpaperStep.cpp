#include "runtime/deskexe/Steps.h"

#include <windows.h>

#include "framework/Text.h"
#include "runtime/render/PartitionWallpaper.h"

namespace client {

bool ApplyWallpaper(const StepContext& c)
{
    if (c.dryRun) {
        c.log.Line(text::Format("壁纸：将按 %d*%d 生成 ", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)) +
                   c.partition.other.outputPath + " 并设为壁纸");
        return true;
    }
    const render::Scene scene = render::MakeScene(c.programDir, c.global, c.partition, c.lists);
    const render::WallpaperOutcome outcome = render::RenderAndSetWallpaper(scene);
    if (outcome.file.empty()) {
        c.log.Line("壁纸：失败，" + outcome.failure);
        return false;
    }
    c.log.Line("壁纸：已生成并设为壁纸 " + outcome.file);
    return true;
}

} // namespace client
