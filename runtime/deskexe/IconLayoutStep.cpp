#include "runtime/deskexe/Steps.h"

#include <windows.h>

#include "framework/Text.h"
#include "runtime/deskexe/IconLayout.h"

namespace client {

bool ApplyIconLayout(const StepContext& c)
{
    const storage::IconSettings& icons = c.partition.icons;
    if (!icons.arrangeEnabled) {
        c.log.Line("图标排列：未开启");
        return true;
    }
    const auto layout = c.lists.iconLayouts.find(icons.layoutGuid);
    if (layout == c.lists.iconLayouts.end()) {
        c.log.Line("图标排列：没有坐标索引 " + icons.layoutGuid);
        return false;
    }
    // A dry run looks once; a run tries again a few seconds apart, since the shell places
    // its icons late after logon.
    const int attempts = c.dryRun ? 1 : (icons.arrangeCount < 1 ? 1 : icons.arrangeCount);
    const icons::ShellChain chain = icons::ChainOf(c.seams.onWow64);
    bool done = false;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1)
            Sleep(c.seams.layoutPauseMs);
        icons::DesktopListView list(chain);
        if (!list.Ready()) {
            c.log.Line(text::Format("图标排列：第 %d 次，找不到桌面图标窗口", attempt));
            continue;
        }
        const LayoutCounts counts = ArrangeIcons(list, chain, layout->second.positions, c.dryRun, c.log);
        c.log.Line(text::Format("图标排列：第 %d 次，按“%s”%s移动 %d 个，已在原位 %d 个，不在索引中 %d 个，失败 %d 个",
                                attempt, layout->second.name.c_str(), c.dryRun ? "将" : "", counts.moved,
                                counts.inPlace, counts.unmatched, counts.failed));
        done = counts.failed == 0;
    }
    return done;
}

} // namespace client
