#include "storage/SharedLists.h"

namespace storage {

SharedLists& TheSharedLists()
{
    static SharedLists lists;
    return lists;
}

} // namespace storage
