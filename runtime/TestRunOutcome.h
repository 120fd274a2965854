#pragma once
// What the operator is told when a test run has ended: which partition was applied and
// where its wallpaper was written. The run's owner marks the wallpaper before the run and
// says the outcome when the run has ended (the run's completion calls SayTestRunOutcome).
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

} // namespace runtime
