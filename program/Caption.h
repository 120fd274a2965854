#pragma once
// The program's name as its windows and message boxes show it.

namespace program {

// The caption of every message box but the theme export's result and the update's.
inline constexpr char kCaption[] = "澜岳桌面";
// The caption of what the update check and the updater say.
inline constexpr char kUpdateCaption[] = "澜岳桌面更新提示";

} // namespace program
