#include "icons/DesktopCapture.h"

#include "framework/Text.h"
#include "framework/Trace.h"
#include "icons/DesktopListView.h"

namespace icons {

namespace {

// For each item, its text and then its position. A buffer that cannot be read back means
// the shell went away: the capture ends.
void CaptureFrom(ShellChain chain, std::vector<storage::IconPosition>& positions)
{
    const bool byRect = chain == ShellChain::kWorkerW;
    DesktopListView list(chain);
    // Without a list view there is no process to open either.
    if (!list.Opened()) {
        if (byRect)
            fw::Trace("GetIconRect 获取进程句柄操作失败!");
        return;
    }
    if (!list.Ready()) {
        if (byRect)
            fw::Trace("GetIconRect 无法分配内存!");
        return;
    }
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        std::string caption;
        if (!list.Caption(i, caption))
            return;
        POINT where = {};
        if (byRect) {
            fw::Trace("桌面名称：%s\r\n", caption.c_str());
            if (!list.IconCorner(i, where))
                return;
        } else if (!list.Position(i, where)) {
            return;
        }
        std::string position = text::Format("%ld|%ld", where.x, where.y);
        fw::Trace("%s", position.c_str());
        positions.push_back({caption, position});
    }
}

} // namespace

void CaptureByPosition(std::vector<storage::IconPosition>& positions)
{
    CaptureFrom(ShellChain::kProgman, positions);
}

void CaptureByRect(std::vector<storage::IconPosition>& positions)
{
    fw::Trace("in SetDesktopIconPosFun!\n");
    CaptureFrom(ShellChain::kWorkerW, positions);
}

void CaptureDesktopIcons(std::vector<storage::IconPosition>& positions, bool onWow64)
{
    if (onWow64)
        CaptureByRect(positions);
    else
        CaptureByPosition(positions);
}

} // namespace icons
