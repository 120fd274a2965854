#include "runtime/deskexe/IconLayout.h"

#include <cstdlib>
#include <map>
#include <string>

#include "framework/Text.h"

namespace client {

namespace {

// "x|y" as recorded; false for anything else.
bool ParsePosition(const std::string& text, POINT& point)
{
    std::vector<std::string> parts = text::SplitText(text, '|');
    if (parts.size() != 2)
        return false;
    char* end = nullptr;
    const long x = std::strtol(parts[0].c_str(), &end, 10);
    if (parts[0].empty() || *end)
        return false;
    const long y = std::strtol(parts[1].c_str(), &end, 10);
    if (parts[1].empty() || *end)
        return false;
    point = {x, y};
    return true;
}

} // namespace

LayoutCounts ArrangeIcons(icons::DesktopListView& list, icons::ShellChain chain,
                          const std::vector<storage::IconPosition>& layout, bool dryRun, RunLog& log)
{
    LayoutCounts counts;
    // The positions of each caption, in the layout's order.
    std::map<std::string, std::vector<POINT>> recorded;
    for (const storage::IconPosition& icon : layout) {
        POINT point;
        if (ParsePosition(icon.position, point))
            recorded[icon.caption].push_back(point);
    }
    const bool byCorner = chain == icons::ShellChain::kWorkerW;
    std::vector<icons::DesktopItem> items;
    if (!list.Items(byCorner, items)) {
        counts.failed = list.Count();
        return counts;
    }
    std::map<std::string, size_t> used;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& caption = items[i].caption;
        const POINT now = items[i].position;
        auto found = recorded.find(caption);
        if (found == recorded.end() || used[caption] >= found->second.size()) {
            ++counts.unmatched;
            continue;
        }
        POINT target = found->second[used[caption]++];
        if (byCorner) {
            target.x -= items[i].iconCorner.x - now.x;
            target.y -= items[i].iconCorner.y - now.y;
        }
        if (target.x == now.x && target.y == now.y) {
            ++counts.inPlace;
            continue;
        }
        const std::string move =
            text::Format(" %s：(%ld,%ld) -> (%ld,%ld)", caption.c_str(), now.x, now.y, target.x, target.y);
        if (dryRun) {
            log.Line("  将移动" + move);
            ++counts.moved;
        } else if (list.Move(static_cast<int>(i), target)) {
            log.Line("  已移动" + move);
            ++counts.moved;
        } else {
            log.Line("  无法移动" + move);
            ++counts.failed;
        }
    }
    return counts;
}

} // namespace client
