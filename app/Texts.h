#pragma once
// Texts that several parts of the program show.

namespace app {

// The caption of every message box but the theme export's result.
inline constexpr char kCaption[] = "澜岳桌面";

} // namespace app
