#include "storage/GuidText.h"

#include "framework/Text.h"
#include "system/SystemLibrary.h"

#include <objbase.h>

namespace storage {

std::string NewGuidText()
{
    static const auto create = sys::SystemFunction<decltype(CoCreateGuid)>("ole32.dll", "CoCreateGuid");
    GUID guid;
    if (!create || FAILED(create(&guid)))
        return "";
    const unsigned char* b = guid.Data4;
    return text::Format("%02X%02X%02X%02X%02X%02X", b[2], b[3], b[4], b[5], b[6], b[7]);
}

} // namespace storage
