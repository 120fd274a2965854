#pragma once
// The steps that apply a partition on this PC. Each stands on its own: it logs what it did
// or why it failed, and the next one runs either way. In a dry run each logs what it would
// do and changes nothing.
#include <string>

#include "runtime/deskexe/ClientSeams.h"
#include "runtime/deskexe/RunLog.h"
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"

namespace client {

struct StepContext {
    const storage::GlobalSettings& global;
    const storage::SharedLists& lists;
    const storage::DesktopConfig& partition;
    std::string deskIniPath;
    std::string programDir;     // desk.ini's directory, ending with a backslash
    std::string deskExePath;    // what the Run entry and the shortcut start
    std::string startArguments; // and with which arguments
    bool dryRun;
    const ClientSeams& seams;
    RunLog& log;
};

// True when the step did what the partition asks (also when it asks for nothing).
bool ApplyResolution(const StepContext& context);
bool ApplyWallpaper(const StepContext& context);
bool ApplyDesktopSync(const StepContext& context);
bool ApplyStartAtLogon(const StepContext& context);
bool ApplyDesktopShortcut(const StepContext& context);
bool ApplyTransparentLabels(const StepContext& context);
bool ApplyIconLayout(const StepContext& context);

// Every step, in the order above: the resolution first, since the wallpaper is drawn at
// the screen's size and the icons stand on it; the icon layout last, after the sync and
// the shortcut have put their icons on the desktop. The number of steps that failed.
int ApplyPartition(const StepContext& context);

// The value name of the Run entry under HKCU\Software\Microsoft\Windows\CurrentVersion\Run.
extern const char* const kRunValueName; // "澜岳桌面"

} // namespace client
