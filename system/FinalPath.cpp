/*
 * Resolves paths through open handles and compares an entry's final path with the one its
 * directory predicts. A DirectoryPlace resolves its directory once, following links, and each
 * check then opens an entry without following a link the system recognises. A path that cannot be
 * opened comes back empty, and an empty path never passes a check.
 */
#include "system/FinalPath.h"

#include <windows.h>

#include "framework/Text.h"

namespace sys {

namespace {

std::wstring FinalPathOf(const std::string& path, DWORD flags)
{
    // Backup semantics are what allow a directory to be opened.
    HANDLE file = CreateFileW(text::Widen(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return L"";
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(file, &final[0], static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    // On success n leaves out the terminator and is below the buffer size; for a buffer too small
    // it is the size needed, so a second call follows.
    if (n >= final.size()) {
        final.resize(n + 1);
        n = GetFinalPathNameByHandleW(file, &final[0], static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(file);
    final.resize(n < final.size() ? n : 0);
    // \\?\UNC\srv\share becomes \\srv\share and \\?\C:\a becomes C:\a. UNC is tested first because
    // the local prefix matches it too.
    const std::wstring unc = L"\\\\?\\UNC\\", local = L"\\\\?\\";
    if (final.compare(0, unc.size(), unc) == 0)
        return L"\\\\" + final.substr(unc.size());
    if (final.compare(0, local.size(), local) == 0)
        return final.substr(local.size());
    return final;
}

} // namespace

std::string FinalPath(const std::string& path)
{
    return text::Narrow(FinalPathOf(path, FILE_FLAG_OPEN_REPARSE_POINT));
}

DirectoryPlace::DirectoryPlace(const std::string& dir) : dir_(dir), final_(FinalPathOf(dir, 0))
{
    // The directory itself may be reached through a link: its entries are compared with
    // where it leads.
    if (!final_.empty() && final_.back() != L'\\')
        final_ += L'\\';
}

bool DirectoryPlace::EndsHere(const std::string& name) const
{
    if (final_.empty())
        return false;
    const std::wstring found = FinalPathOf(dir_ + "\\" + name, FILE_FLAG_OPEN_REPARSE_POINT);
    const std::wstring expected = final_ + text::Widen(name);
    return !found.empty() &&
           CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, expected.c_str(), -1, found.c_str(), -1) == CSTR_EQUAL;
}

bool DirectoryPlace::Holds(const std::string& name, unsigned long attributes) const
{
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) && EndsHere(name);
}

bool StaysInDirectory(const std::string& dir, const std::string& name)
{
    return DirectoryPlace(dir).Holds(name, GetFileAttributesA((dir + "\\" + name).c_str()));
}

} // namespace sys
