#include "runtime/deskexe/Steps.h"

#include "icons/DesktopListView.h"

namespace client {

bool ApplyTransparentLabels(const StepContext& c)
{
    if (!c.partition.other.transparentLabels) {
        c.log.Line("标签透明：未开启");
        return true;
    }
    icons::DesktopListView list(icons::ChainOf(c.seams.onWow64));
    if (!list.Found()) {
        c.log.Line("标签透明：找不到桌面图标窗口");
        return false;
    }
    if (c.dryRun) {
        c.log.Line("标签透明：将去掉桌面图标文字的背景");
        return true;
    }
    if (!list.MakeLabelsTransparent()) {
        c.log.Line("标签透明：失败");
        return false;
    }
    c.log.Line("标签透明：已去掉桌面图标文字的背景");
    return true;
}

} // namespace client
