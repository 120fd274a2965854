// The whole configuration: any bytes loaded and saved whole, then loaded and saved again,
// give the same bytes the second time, and every value the first load produced is what
// the second load reads. The first save may normalise (unknown keys go); after that the
// file is a fixed point.
#include "ini/IniDocument.h"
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
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);

    Loaded first, second, third;
    Load(file, facts, first);
    const std::string saved = Saved(first, facts);
    Load(saved, facts, second);
    const std::string again = Saved(second, facts);
    fuzz::Check(again == saved, "a saved configuration saves as the same bytes",
                [&] { return fuzz::FirstDifferentLine(saved, again) + "\nfrom " + fuzz::Shown(file); });
    // A file without partitions is saved with the default one.
    if (first.settings.table.partitions.empty()) {
        fuzz::Check(second.settings.table.partitions.size() == 1, "a default partition is added");
        second.settings.table.partitions.clear();
        second.settings.table.autoPartition = first.settings.table.autoPartition;
    }
    fuzz::Check(storage_test::DifferenceOf(first.settings, second.settings).empty(),
                "the settings read back as they were loaded",
                [&] { return storage_test::DifferenceOf(first.settings, second.settings) + " in " + fuzz::Shown(file); });
    fuzz::Check(storage_test::DifferenceOf(first.lists, second.lists).empty(),
                "the shared lists read back as they were loaded",
                [&] { return storage_test::DifferenceOf(first.lists, second.lists) + " in " + fuzz::Shown(file); });

    // A partition exported alone reads back with the display settings it had.
    if (!first.settings.table.partitions.empty()) {
        const std::string exported = storage::WholeConfigurationDocument(first.settings, first.lists, facts, 0).ToBytes();
        Load(exported, facts, third);
        fuzz::Check(!third.settings.table.partitions.empty(), "an exported partition is read back");
        storage::DesktopConfig expected = *first.settings.table.partitions.front();
        expected.other = third.settings.table.partitions.front()->other;
        expected.remark = third.settings.table.partitions.front()->remark;
        storage::DeskSettings one, back;
        one.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(expected));
        back.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(*third.settings.table.partitions.front()));
        fuzz::Check(storage_test::DifferenceOf(one, back).empty(), "an exported partition keeps its display settings", [&] { return storage_test::DifferenceOf(one, back); });
    }
    return 0;
}
