#pragma once
// Identifiers of templates and icon layouts.
#include <string>

namespace storage {

// The last group of a new system GUID as 12 upper-case hexadecimal digits; empty when the
// system gives no GUID.
std::string NewGuidText();

} // namespace storage
