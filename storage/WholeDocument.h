#pragma once
// The whole configuration as a document: what a load takes from desk.ini and what a whole
// save puts in its place, apart from reading and writing the file.
#include "ini/IniDocument.h"
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"

namespace storage {

// Everything the document holds, in place of what the records and lists held before.
void ReadWholeConfiguration(const ini::IniDocument& doc, DeskSettings& settings, SharedLists& lists,
                            const sys::SystemFacts& facts);

// The document of a whole save: everything, or for an `exportIndex` that is not negative
// only that partition and the templates (no global values, no other-functions sections,
// no icon layouts or sync directories). A list without partitions is saved with the
// default partition for `facts`, as a reload gives it: the switch alone would read back
// as a partition of that name.
ini::IniDocument WholeConfigurationDocument(const DeskSettings& settings, const SharedLists& lists,
                                            const sys::SystemFacts& facts, int exportIndex);

} // namespace storage
