#pragma once
// What the theme actions share.

namespace themes {

inline constexpr char kPackageFilter[] = "lyp文件(*.lyp)|*.lyp";
inline constexpr char kPackageExtension[] = ".lyp";
// The export's result box has a caption of its own.
inline constexpr char kExportCaption[] = "提示";
inline constexpr char kExportFailed[] = "主题包导出失败！";

} // namespace themes
