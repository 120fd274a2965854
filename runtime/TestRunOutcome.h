#pragma once
// What the operator is told when a test run has ended: which partition was applied and
// where its wallpaper was written. The wallpaper is marked before the run, and the outcome
// is said when the run's end reaches the window that started it.
#include <windows.h>

#include <string>

namespace runtime {

// This PC's wallpaper file and its last write time, before a run.
struct WallpaperMark {
    std::string path;
    FILETIME written = {};
};

WallpaperMark MarkWallpaper();

// The sentence for a run of `partition` that began at `before`: the wallpaper's file when
// the run made or rewrote it, else that no wallpaper was written.
std::string TestRunOutcome(const std::string& partition, const WallpaperMark& before);

// TestRunOutcome in an information box owned by `owner`.
void SayTestRunOutcome(HWND owner, const std::string& partition, const WallpaperMark& before);

// StartRunDesk, with the wallpaper marked first, so that the run's end can be said.
bool StartSaidRun(HWND owner, const std::string& partition);
// For WM_DESK_RUN_ENDED at `owner`: the outcome of the oldest run StartSaidRun started for
// it, said when desk.dll was called (`called`); a missing library was said already.
void SayRunEnded(HWND owner, bool called);

} // namespace runtime
