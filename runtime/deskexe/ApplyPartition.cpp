#include "runtime/deskexe/Steps.h"

#include <exception>

namespace client {

int ApplyPartition(const StepContext& context)
{
    using Step = bool (*)(const StepContext&);
    const Step steps[] = {ApplyResolution,      ApplyWallpaper,         ApplyDesktopSync, ApplyStartAtLogon,
                          ApplyDesktopShortcut, ApplyTransparentLabels, ApplyIconLayout};
    int failed = 0;
    for (Step step : steps) {
        bool done;
        try {
            done = step(context);
        } catch (const std::exception& e) {
            context.log.Line(std::string("  步骤出错：") + e.what());
            done = false;
        }
        if (!done)
            ++failed;
    }
    return failed;
}

} // namespace client
