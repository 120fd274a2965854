#pragma once
// Questions about the running system that the icon defaults depend on.

namespace sys {

enum OsKind { kWindowsXp = 1, kWindows7 = 2, kWindows7Wow64 = 3 };

// Windows NT 5.1 gives kWindowsXp, 6.1 gives kWindows7 or kWindows7Wow64 (under WOW64).
// Any other version or platform, or a failed query, returns false and leaves `kind` as is.
bool QueryOsKind(int& kind);
// True when this 32-bit program runs on 64-bit Windows.
bool IsWow64();
// "Shell Icon Size" of HKCU\Control Panel\Desktop\WindowMetrics, 0 when missing.
int ShellIconSize();

} // namespace sys
