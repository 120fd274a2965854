#include "storage/GuidText.h"

#include "framework/Text.h"

#include <objbase.h>

namespace storage {

std::string NewGuidText()
{
    GUID guid;
    if (FAILED(CoCreateGuid(&guid)))
        return "";
    const unsigned char* b = guid.Data4;
    return text::Format("%02X%02X%02X%02X%02X%02X", b[2], b[3], b[4], b[5], b[6], b[7]);
}

} // namespace storage
