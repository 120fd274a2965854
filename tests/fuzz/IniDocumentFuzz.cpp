// The INI engine: any bytes parsed, changed by a few writes and written give a file whose
// parse is the same document as the one in memory, and writing that again changes no byte.
#include "ini/IniDocument.h"
#include "tests/fuzz/FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxNames = 20;

// The names a read can ask for: every section the document lists and the unnamed one,
// and the name part of every line of an ANSI file (before its '=') plus those the writes
// used.
struct Names {
    std::vector<std::string> sections;
    std::vector<std::string> keys;
};

void AddName(std::vector<std::string>& names, const std::string& name)
{
    if (names.size() < kMaxNames && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

void AddLineNames(Names& names, const std::string& file)
{
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = file.size();
        const std::string line = file.substr(start, end - start);
        AddName(names.keys, line.substr(0, line.find('=')));
        start = end + 1;
    }
}

// Equal for every read the program can make with the names.
void CheckSameDocument(const ini::IniDocument& a, const ini::IniDocument& b, const Names& names,
                       const std::string& file)
{
    fuzz::Check(a.SectionNames() == b.SectionNames(), "the written file has the same sections",
                [&] { return fuzz::Shown(file); });
    for (const std::string& section : names.sections)
        for (const std::string& key : names.keys) {
            const auto detail = [&] {
                return "[" + fuzz::Shown(section) + "] " + fuzz::Shown(key) + " in " + fuzz::Shown(file);
            };
            fuzz::Check(a.Has(section, key) == b.Has(section, key), "a key is there after writing as before", detail);
            fuzz::Check(a.Get(section, key, "\x01") == b.Get(section, key, "\x01"),
                        "a value reads the same after writing", [&] {
                            return detail() + ": " + fuzz::Shown(a.Get(section, key)) + " became " +
                                   fuzz::Shown(b.Get(section, key));
                        });
            fuzz::Check(a.GetInt(section, key, -7) == b.GetInt(section, key, -7),
                        "a number reads the same after writing", detail);
        }
}

// A change that leaves the document as it was but makes the next ToBytes the written form
// of the whole document.
std::string Rewritten(ini::IniDocument& doc)
{
    const std::vector<std::string> sections = doc.SectionNames();
    std::string fresh = "\x01written";
    while (std::find(sections.begin(), sections.end(), fresh) != sections.end())
        fresh += '+';
    doc.Set(fresh, "k", "v");
    doc.RemoveSection(fresh);
    return doc.ToBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    struct Write {
        int kind;
        std::string section, key, value;
    };
    std::vector<Write> writes(in.ConsumeIntegralInRange(0, 3));
    for (Write& w : writes) {
        w.kind = in.ConsumeIntegralInRange(0, 3);
        w.section = in.ConsumeRandomLengthString(12);
        w.key = in.ConsumeRandomLengthString(12);
        w.value = in.ConsumeRandomLengthString(24);
    }
    const std::string file = in.ConsumeRemainingBytesAsString();

    ini::IniDocument doc = ini::IniDocument::FromBytes(file);
    fuzz::Check(doc.ToBytes() == file, "an unchanged document gives back its bytes", [&] { return fuzz::Shown(file); });
    Names names;
    for (const Write& w : writes) {
        // A name the file has or the write's own.
        const std::vector<std::string> sections = doc.SectionNames();
        const std::string section =
            !sections.empty() && w.kind % 2 ? sections[w.section.size() % sections.size()] : w.section;
        if (w.kind == 0 || w.kind == 1)
            doc.Set(section, w.key, w.value);
        else if (w.kind == 2)
            doc.RemoveKey(section, w.key);
        else
            doc.RemoveSection(section);
        AddName(names.sections, section);
        AddName(names.keys, w.key);
    }

    const std::string written = Rewritten(doc);
    ini::IniDocument reparsed = ini::IniDocument::FromBytes(written);
    names.sections.push_back("");
    for (const std::string& section : doc.SectionNames())
        AddName(names.sections, section);
    AddLineNames(names, file);
    AddLineNames(names, written);
    CheckSameDocument(doc, reparsed, names, file);

    const std::string again = Rewritten(reparsed);
    fuzz::Check(again == Rewritten(doc), "the same document is written as the same bytes",
                [&] { return fuzz::FirstDifferentLine(written, again); });
    return 0;
}
