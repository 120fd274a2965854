#include "runtime/deskexe/Steps.h"

#include <algorithm>

namespace client {

bool ApplyResolution(const StepContext& c)
{
    const storage::OtherSettings& other = c.partition.other;
    if (!other.setResolution) {
        c.log.Line("分辨率：未开启");
        return true;
    }
    const std::vector<std::string> modes = c.seams.displayModes();
    if (std::find(modes.begin(), modes.end(), other.resolution) == modes.end()) {
        c.log.Line("分辨率：本机显示器没有 " + other.resolution + " 这一模式，未切换");
        return false;
    }
    if (c.seams.currentDisplayMode() == other.resolution) {
        c.log.Line("分辨率：已是 " + other.resolution);
        return true;
    }
    if (c.dryRun) {
        c.log.Line("分辨率：将切换到 " + other.resolution);
        return true;
    }
    if (!c.seams.switchDisplayMode(other.resolution)) {
        c.log.Line("分辨率：切换到 " + other.resolution + " 失败");
        return false;
    }
    c.log.Line("分辨率：已切换到 " + other.resolution);
    return true;
}

} // namespace client
