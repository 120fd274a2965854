#pragma once
// What the updater tells the operator, in a message box of its own ("%s": a file name or
// an address).

namespace updater::texts {

inline constexpr char kNotStartedByProgram[] = "请通过澜岳桌面配置程序进行更新！";
inline constexpr char kNothingToUpdate[] = "没有需要更新的文件！";
inline constexpr char kProgramStillRunning[] = "配置程序仍在运行，请关闭后再更新，文件未做任何更改！";
inline constexpr char kInvalidAddress[] = "更新地址[%s]无效，文件未做任何更改！";
inline constexpr char kSharedAddress[] = "更新信息中多个文件的下载地址都是[%s]，无法确定要更新哪个文件，文件未做任何更改！";
inline constexpr char kDownloadFailed[] = "更新文件[%s]下载失败，文件未做任何更改！";
inline constexpr char kDigestMismatch[] = "更新文件[%s]校验失败，文件未做任何更改！";
inline constexpr char kReplaceFailed[] = "更新文件[%s]替换失败，已恢复原有文件！";
inline constexpr char kRestoreFailed[] = "更新文件[%s]替换失败，原有文件无法恢复，请重新安装澜岳桌面！";
inline constexpr char kRestartFailed[] = "更新完成，请重新启动澜岳桌面配置程序！";

} // namespace updater::texts
