#include "runtime/deskexe/Steps.h"

#include "framework/Text.h"
#include "program/ProgramFiles.h"
#include "runtime/deskexe/DesktopSync.h"
#include "system/DesktopFolder.h"
#include "system/FileNames.h"
#include "system/FileUtils.h"

namespace client {

bool ApplyDesktopSync(const StepContext& c)
{
    const storage::IconSettings& icons = c.partition.icons;
    if (!icons.syncEnabled) {
        c.log.Line("同步桌面：未开启");
        return true;
    }
    if (!sys::IsPlainName(icons.syncDirectory)) {
        c.log.Line("同步桌面：同步目录名称“" + icons.syncDirectory + "”不能作文件夹名");
        return false;
    }
    const std::string source = c.programDir + program::names::kSyncDesktopDir + "\\" + icons.syncDirectory;
    if (!sys::IsDirectory(source)) {
        c.log.Line("同步桌面：同步目录 " + source + " 不存在");
        return false;
    }
    const std::string desktop = sys::UserDesktopFolder();
    if (desktop.empty()) {
        c.log.Line("同步桌面：找不到桌面文件夹");
        return false;
    }
    c.log.Line("同步桌面：从 " + source + " 到 " + desktop + (icons.cleanSurplus ? "，对比清理" : ""));
    // The desktop shortcut of the partition is not the sync directory's to clean away.
    std::vector<std::string> keep;
    if (c.partition.other.desktopShortcut)
        keep.push_back(c.partition.other.shortcutName + ".lnk");
    const SyncCounts counts = SyncDesktop(source, desktop, icons.cleanSurplus, keep, c.dryRun, c.log);
    c.log.Line(text::Format("同步桌面：%s复制 %d 个，%s删除 %d 个，不动 %d 个，失败 %d 个", c.dryRun ? "将" : "",
                            counts.copied, c.dryRun ? "将" : "", counts.removed, counts.left, counts.failed));
    return counts.failed == 0;
}

} // namespace client
