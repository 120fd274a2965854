#pragma once
// The program's name as its windows and message boxes show it.

namespace program {

// The caption of every message box but the theme export's result.
inline constexpr char kCaption[] = "澜岳桌面";

} // namespace program
