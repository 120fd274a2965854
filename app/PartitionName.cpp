#include "app/PartitionName.h"

#include "framework/Text.h"

namespace app {

namespace {

const char kUnstorable[] = {'|', '<', '>', '[', ']', '=', '\r', '\n'};

// The blanks the private-profile format trims, line breaks aside (those are refused).
// All are below 0x40 and so never a GBK trail byte: stripping them byte by byte from the
// end cannot split a character.
const char kTrailingBlanks[] = " \t\v\f\x1A";

} // namespace

bool CanStorePartitionName(const std::string& name)
{
    for (char c : kUnstorable)
        if (text::Find(name, c) != std::string::npos)
            return false;
    return true;
}

std::string StoredPartitionName(const std::string& typed)
{
    const size_t last = typed.find_last_not_of(kTrailingBlanks);
    return last == std::string::npos ? std::string() : typed.substr(0, last + 1);
}

} // namespace app
