#include "themes/PackagePaths.h"

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "framework/TextCalls.h"
#include "themes/zip/EntryNames.h"

#include <vector>

namespace themes {

const char* const kManifestName = "lyzmPacket.ini";

namespace {

using Components = std::vector<std::wstring>;

bool IsSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}

Components Split(const std::wstring& name)
{
    Components parts(1);
    for (wchar_t c : name) {
        if (IsSeparator(c))
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool EqualsIgnoreCase(const std::wstring& a, const wchar_t* b)
{
    return text::calls::WideEqualIgnoringCase(a.c_str(), static_cast<int>(a.size()), b, -1);
}

// CON, NUL, COM1... open a device instead of a file, with any extension and trailing
// blanks before it.
bool IsDeviceName(const std::wstring& component)
{
    std::wstring base = component.substr(0, component.find(L'.'));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* device : kDevices)
        if (EqualsIgnoreCase(base, device))
            return true;
    if (base.size() == 4 && base[3] >= L'1' && base[3] <= L'9') {
        const std::wstring stem = base.substr(0, 3);
        return EqualsIgnoreCase(stem, L"COM") || EqualsIgnoreCase(stem, L"LPT");
    }
    return false;
}

bool IsPlainComponent(const std::wstring& component)
{
    if (component.empty() || component == L"." || component == L"..")
        return false;
    if (component.back() == L'.' || component.back() == L' ')
        return false;
    for (wchar_t c : component)
        if (c < 0x20 || wcschr(L"<>:\"|?*/\\", c))
            return false;
    return !IsDeviceName(component);
}

// The picture folders, as components.
const std::vector<Components>& PictureFolders()
{
    static const std::vector<Components> folders = [] {
        std::vector<Components> list;
        for (const char* dir : {program::names::kWallpaperDir, program::names::kBackgroundDir, program::names::kIllustrationDir,
                                program::names::kIconEffectDir, program::names::kStickerDir, program::names::kWeatherDir})
            list.push_back(Split(text::Widen(dir)));
        return list;
    }();
    return folders;
}

bool IsBelow(const Components& parts, const Components& folder)
{
    if (parts.size() <= folder.size())
        return false;
    for (size_t i = 0; i < folder.size(); ++i)
        if (!EqualsIgnoreCase(parts[i], folder[i].c_str()))
            return false;
    return true;
}

std::optional<std::string> JoinedPath(const Components& parts)
{
    std::wstring joined;
    for (const std::wstring& part : parts) {
        if (!joined.empty())
            joined += L'\\';
        joined += part;
    }
    return ExactCodePage936(joined);
}

} // namespace

PackageEntry ClassifyEntry(const std::wstring& name)
{
    PackageEntry entry;
    if (name.empty() || IsSeparator(name.front()))
        return entry;
    Components parts = Split(name);
    if (parts.back().empty()) {
        entry.kind = EntryKind::kDirectory;
        return entry;
    }
    for (const std::wstring& part : parts)
        if (!IsPlainComponent(part))
            return entry;

    static const std::wstring manifest = text::Widen(kManifestName);
    EntryKind kind = EntryKind::kRefused;
    if (parts.size() == 1 && EqualsIgnoreCase(parts[0], manifest.c_str())) {
        kind = EntryKind::kManifest;
    } else {
        for (const Components& folder : PictureFolders())
            if (IsBelow(parts, folder))
                kind = EntryKind::kPicture;
    }
    if (kind == EntryKind::kRefused)
        return entry;
    std::optional<std::string> path = JoinedPath(parts);
    if (!path)
        return entry;
    entry.kind = kind;
    entry.path = *path;
    return entry;
}

bool IsPlainFileName(const std::string& name)
{
    if (name.empty())
        return false;
    const std::wstring wide = text::Widen(name);
    return IsPlainComponent(wide) && ExactCodePage936(wide) == name;
}

} // namespace themes
