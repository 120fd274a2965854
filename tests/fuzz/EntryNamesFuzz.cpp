// Theme package entries: whatever bytes, flags and extra field an entry has, a name the
// path rule accepts is a path below a picture folder, or the manifest, with no ".." step,
// drive, root, stream or device name once decoded; and a name this program writes reads
// back as itself.
#include "framework/Text.h"
#include "program/ProgramFiles.h"
#include "tests/fuzz/FuzzCheck.h"
#include "themes/PackagePaths.h"
#include "themes/zip/EntryNames.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool IsDevice(const std::string& component)
{
    std::string base = Upper(component.substr(0, component.find('.')));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (base == device)
            return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

// The path the import writes to, relative to the program directory, as Windows would
// resolve it: every step a plain name, so the path stays where it is put.
void CheckStaysInside(const std::string& path, const std::string& shown)
{
    fuzz::Check(!path.empty(), "an accepted entry has a path", [&] { return shown; });
    fuzz::Check(text::Narrow(text::Widen(path)) == path, "the path is code page 936 text", [&] { return shown; });
    fuzz::Check(text::Find(path, '/') == std::string::npos && text::Find(path, ':') == std::string::npos,
                "the path has no other separator, drive or stream", [&] { return shown; });
    const std::vector<std::string> parts = text::SplitText(path, '\\');
    for (const std::string& part : parts) {
        fuzz::Check(!part.empty() && part != "." && part != "..", "no step of the path is empty or leaves its folder",
                    [&] { return shown; });
        fuzz::Check(part.back() != '.' && part.back() != ' ', "no step ends in a dot or blank Windows would drop",
                    [&] { return shown; });
        fuzz::Check(!IsDevice(part), "no step of the path is a device", [&] { return shown; });
        for (unsigned char c : part)
            fuzz::Check(c >= 0x20, "no step holds a control character", [&] { return shown; });
    }
    if (parts.size() == 1) {
        fuzz::Check(Upper(path) == Upper(themes::kManifestName), "a file at the top is the manifest",
                    [&] { return shown; });
        return;
    }
    bool below = false;
    for (const char* folder :
         {program::names::kWallpaperDir, program::names::kBackgroundDir, program::names::kIllustrationDir,
          program::names::kIconEffectDir, program::names::kStickerDir, program::names::kWeatherDir}) {
        const std::string prefix = std::string(folder) + "\\";
        below = below || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0);
    }
    fuzz::Check(below, "every other file is below a picture folder", [&] { return shown; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const unsigned long flags = in.ConsumeIntegral<unsigned short>();
    const std::string extra = in.ConsumeRandomLengthString(64);
    const std::string raw = in.ConsumeRemainingBytesAsString();
    const std::string shown = fuzz::Shown(raw) + " flags " + std::to_string(flags) + " extra " + fuzz::Shown(extra);

    if (const std::optional<std::wstring> name = themes::DecodeEntryName(raw, flags, extra)) {
        const themes::PackageEntry entry = themes::ClassifyEntry(*name);
        if (entry.kind == themes::EntryKind::kManifest || entry.kind == themes::EntryKind::kPicture)
            CheckStaysInside(entry.path, shown);
        else
            fuzz::Check(entry.path.empty(), "a refused entry or directory has no path", [&] { return shown; });
    }

    if (themes::IsPlainFileName(raw)) {
        fuzz::Check(text::Find(raw, '\\') == std::string::npos && text::SplitText(raw, '\\').size() == 1,
                    "a plain file name has no separator", [&] { return shown; });
        CheckStaysInside(std::string(program::names::kWallpaperDir) + "\\" + raw, shown);
    }

    // A code page 936 name this program writes, with its Unicode Path field, reads back as itself.
    const std::wstring wide = text::Widen(raw);
    if (themes::ExactCodePage936(wide) == raw)
        fuzz::Check(themes::DecodeEntryName(raw, 0, themes::UnicodePathField(raw)) == wide,
                    "a name this program writes reads back as itself", [&] { return shown; });
    return 0;
}
