// The whole configuration: any bytes loaded and saved whole, then loaded and saved again,
// give the same bytes the second time, and every value the first load produced is what
// the second load reads. The first save may normalise (unknown keys go); after that the
// file is a fixed point.
#include "ini/IniDocument.h"
#include "storage/PartitionText.h"
#include "storage/WholeDocument.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/support/RecordsEqual.h"

#include <string>

namespace {

// The system facts the records' defaults depend on, from one byte of the input.
sys::SystemFacts FactsOf(unsigned char byte)
{
    sys::SystemFacts facts;
    facts.osKnown = byte & 1;
    facts.osKind = (byte >> 1) & 3;
    static const int kIconSizes[] = {0, 16, 32, 48};
    facts.shellIconSize = kIconSizes[(byte >> 3) & 3];
    return facts;
}

// The partition headers, for a report.
std::string Headers(const storage::DeskSettings& settings)
{
    std::string out;
    for (const auto& p : settings.table.partitions)
        out += "[" + fuzz::Shown(p->name) + " " + fuzz::Shown(p->startIp) + "-" + fuzz::Shown(p->endIp) + " " +
               fuzz::Shown(p->remark) + "] ";
    return out;
}

bool IsBlank(char c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == ' ';
}

// Whether every value of an ANSI file reads as a text the file can hold: a read cuts a
// value at a NUL, which can leave blanks at its end, and takes one pair of quotes away,
// which can leave blanks or quotes at its ends; a write keeps neither.
bool ValuesStorable(const std::string& file)
{
    if (!file.empty() && static_cast<unsigned char>(file[0]) >= 0xEF)
        return false;
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = file.size();
        const size_t equals = file.find('=', start);
        if (equals < end) {
            std::string v = file.substr(equals + 1, end - equals - 1);
            if (v.find('\0') != std::string::npos)
                return false;
            while (!v.empty() && IsBlank(v.back()))
                v.pop_back();
            while (!v.empty() && IsBlank(v.front()))
                v.erase(0, 1);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
                v = v.substr(1, v.size() - 2);
                if (!v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) || v.front() == '"' || v.front() == '\'' ||
                                   v.back() == '"' || v.back() == '\''))
                    return false;
            }
        }
        start = end + 1;
    }
    return true;
}

struct Loaded {
    storage::DeskSettings settings;
    storage::SharedLists lists;
};

void Load(const std::string& bytes, const sys::SystemFacts& facts, Loaded& loaded)
{
    storage::ReadWholeConfiguration(ini::IniDocument::FromBytes(bytes), loaded.settings, loaded.lists, facts);
}

std::string Saved(const Loaded& loaded, const sys::SystemFacts& facts)
{
    return storage::WholeConfigurationDocument(loaded.settings, loaded.lists, facts, -1).ToBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (size == 0)
        return 0;
    const sys::SystemFacts facts = FactsOf(data[0]);
    std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);

    // A value the file cannot hold as it was read changes on the first save (see
    // ValuesStorable); and an entry with text before its '<' gives an address with a '>' in
    // it (the design's splitting rule for files by others), which the first save writes in
    // the form the next load splits otherwise. Such a file is a fixed point from its first
    // save on; any other file is one already.
    Loaded first, second, third;
    Load(file, facts, first);
    std::string saved = Saved(first, facts);
    Load(saved, facts, second);
    std::string again = Saved(second, facts);
    if (again != saved || !ValuesStorable(file)) {
        file = saved;
        saved = again;
        first = std::move(second);
        second = Loaded();
        Load(saved, facts, second);
        again = Saved(second, facts);
    }
    fuzz::Check(again == saved, "a saved configuration saves as the same bytes", [&] {
        return fuzz::FirstDifferentLine(saved, again) + "\n" + Headers(first.settings) + "then " +
               Headers(second.settings) + "\nfrom " + fuzz::Shown(file);
    });
    // The remark is not stored: each load makes it from the entry's form, and a bare name
    // is saved with its addresses.
    for (size_t i = 0; i < first.settings.table.partitions.size() && i < second.settings.table.partitions.size(); ++i)
        second.settings.table.partitions[i]->remark = first.settings.table.partitions[i]->remark;
    // A file without partitions is saved with the default one.
    if (first.settings.table.partitions.empty()) {
        fuzz::Check(second.settings.table.partitions.size() == 1, "a default partition is added");
        second.settings.table.partitions.clear();
        second.settings.table.autoPartition = first.settings.table.autoPartition;
    }
    fuzz::Check(storage_test::DifferenceOf(first.settings, second.settings).empty(),
                "the settings read back as they were loaded", [&] {
                    return storage_test::DifferenceOf(first.settings, second.settings) + ": " +
                           Headers(first.settings) + "then " + Headers(second.settings) + "\nin " + fuzz::Shown(file);
                });
    fuzz::Check(storage_test::DifferenceOf(first.lists, second.lists).empty(),
                "the shared lists read back as they were loaded",
                [&] { return storage_test::DifferenceOf(first.lists, second.lists) + " in " + fuzz::Shown(file); });

    // The preview's text of a partition reads back as that partition, with the global values
    // and the templates.
    if (!second.settings.table.partitions.empty()) {
        const storage::DesktopConfig& shown = *second.settings.table.partitions.front();
        const std::string text = storage::PartitionAsText(second.settings.global, shown, second.lists);
        Loaded preview;
        preview.settings.table.partitions.push_back(std::make_unique<storage::DesktopConfig>());
        fuzz::Check(storage::PartitionFromText(text, preview.settings.global,
                                               *preview.settings.table.partitions.front(), preview.lists),
                    "the preview's text names its partition");
        preview.settings.table.autoPartition = second.settings.table.autoPartition;
        preview.settings.table.partitions.front()->remark = shown.remark;
        preview.lists.iconLayouts = second.lists.iconLayouts;
        preview.lists.syncDirectories = second.lists.syncDirectories;
        storage::DeskSettings one;
        one.global = second.settings.global;
        one.table.autoPartition = second.settings.table.autoPartition;
        one.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(shown));
        fuzz::Check(storage_test::DifferenceOf(one, preview.settings).empty(), "the preview's text keeps the partition",
                    [&] { return storage_test::DifferenceOf(one, preview.settings); });
        fuzz::Check(storage_test::DifferenceOf(second.lists, preview.lists).empty(),
                    "the preview's text keeps the templates",
                    [&] { return storage_test::DifferenceOf(second.lists, preview.lists); });
    }

    // A partition exported alone reads back with the display settings it had.
    if (!first.settings.table.partitions.empty()) {
        const std::string exported =
            storage::WholeConfigurationDocument(first.settings, first.lists, facts, 0).ToBytes();
        Load(exported, facts, third);
        fuzz::Check(!third.settings.table.partitions.empty(), "an exported partition is read back");
        storage::DesktopConfig expected = *first.settings.table.partitions.front();
        expected.other = third.settings.table.partitions.front()->other;
        expected.remark = third.settings.table.partitions.front()->remark;
        storage::DeskSettings one, back;
        one.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(expected));
        back.table.partitions.push_back(
            std::make_unique<storage::DesktopConfig>(*third.settings.table.partitions.front()));
        fuzz::Check(storage_test::DifferenceOf(one, back).empty(), "an exported partition keeps its display settings",
                    [&] { return storage_test::DifferenceOf(one, back); });
    }
    return 0;
}
