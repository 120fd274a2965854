/*
 * Redirects the Desktop value of two per-user shell folder keys to a new folder inside a
 * ScratchDir, and puts the earlier values back on destruction. Read captures a value or marks it
 * absent; Write applies such a record, for the redirection as well as the restoration. Both old
 * values are saved before the first write, so a failure can be undone.
 */
#include "tests/support/ScratchDesktop.h"

#include <windows.h>

#include <stdexcept>

namespace testing_support {

namespace {

// The shell reads the desktop's place from the first key and keeps its answer in the second.
const char* const kUserShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const char* const kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const char* const kDesktop = "Desktop";

SavedRegistryValue Read(const char* key)
{
    SavedRegistryValue saved;
    HKEY k;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS)
        return saved;
    DWORD type = 0, size = 0;
    // The first query asks only for the size, the second fetches the bytes.
    if (RegQueryValueExA(k, kDesktop, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        saved.bytes.resize(size);
        if (RegQueryValueExA(k, kDesktop, nullptr, &type, reinterpret_cast<BYTE*>(&saved.bytes[0]), &size) ==
            ERROR_SUCCESS) {
            saved.present = true;
            saved.type = type;
            saved.bytes.resize(size);
        }
    }
    RegCloseKey(k);
    return saved;
}

bool Write(const char* key, const SavedRegistryValue& value)
{
    HKEY k;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr) !=
        ERROR_SUCCESS)
        return false;
    LONG result = value.present
                      ? RegSetValueExA(k, kDesktop, 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                                       static_cast<DWORD>(value.bytes.size()))
                      : RegDeleteValueA(k, kDesktop);
    RegCloseKey(k);
    // A failed delete counts as success, because the value may simply not exist.
    return !value.present || result == ERROR_SUCCESS;
}

} // namespace

ScratchDesktop::ScratchDesktop() : path_(dir_ / "桌面")
{
    if (!CreateDirectoryA(path_.c_str(), nullptr))
        throw std::runtime_error("cannot create " + path_);
    userShellFolder_ = Read(kUserShellFolders);
    shellFolder_ = Read(kShellFolders);
    // The extra byte includes the terminating null in the stored registry string.
    const std::string value(path_.c_str(), path_.size() + 1);
    if (!Write(kUserShellFolders, {true, REG_EXPAND_SZ, value}) || !Write(kShellFolders, {true, REG_SZ, value})) {
        // The destructor does not run when the constructor throws, so both values are restored
        // here; dir_ is already constructed and cleans up by itself.
        Write(kUserShellFolders, userShellFolder_);
        Write(kShellFolders, shellFolder_);
        throw std::runtime_error("cannot point the desktop folder at " + path_);
    }
}

ScratchDesktop::~ScratchDesktop()
{
    Write(kUserShellFolders, userShellFolder_);
    Write(kShellFolders, shellFolder_);
}

} // namespace testing_support
