#include "storage/IconData.h"

#include "storage/GuidText.h"

namespace storage {

IconLayoutIndex NewIconLayoutIndex()
{
    IconLayoutIndex layout;
    layout.guid = NewGuidText();
    return layout;
}

} // namespace storage
