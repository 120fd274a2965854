#pragma once
// Which entries of a theme package the import may write, and where. An archive can name
// anything; only the manifest at its root and files below the picture folders are taken,
// so that no package writes outside them or replaces the program, desk.dll, the updater
// or desk.ini.
#include <optional>
#include <string>

namespace themes {

extern const char* const kManifestName; // "lyzmPacket.ini"

enum class EntryKind {
    kDirectory, // a directory entry: nothing to write, folders come with their files
    kManifest,
    kPicture,
    kRefused,
};

struct PackageEntry {
    EntryKind kind = EntryKind::kRefused;
    std::string path; // manifest and pictures: relative to the program directory, '\\'-separated
};

// Either separator counts. Refused: an absolute name, a drive letter or any ':', a UNC
// name, a leading separator, an empty, "." or ".." component, a component that Windows
// would change or refuse (trailing dot or blank, device names, control characters,
// <>"|?*), a name without its own code page 936 form, and everything outside the
// picture folders 壁纸, 数据\背景, 数据\插图, 数据\图标效果, 数据\贴图 and 数据\天气.
PackageEntry ClassifyEntry(const std::wstring& name);

// True when `name` (code page 936) is one file name that stays in its folder, by the
// same component rule. Files named by a configuration are only taken when it holds.
bool IsPlainFileName(const std::string& name);

} // namespace themes
