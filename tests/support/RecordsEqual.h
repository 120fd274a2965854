#pragma once
// The first difference between two configurations, for the failure message of round-trip
// tests (the equality itself is the storage's).
#include "storage/RecordEquality.h"

#include <string>

namespace storage_test {

// Empty when equal, else the first difference found, for the failure message.
std::string DifferenceOf(const storage::DeskSettings& a, const storage::DeskSettings& b);
std::string DifferenceOf(const storage::SharedLists& a, const storage::SharedLists& b);

} // namespace storage_test
