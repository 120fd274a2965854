#include "app/SystemFacts.h"

#include "icons/system/SystemInfo.h"

namespace app {

storage::SystemFacts QuerySystemFacts()
{
    storage::SystemFacts facts;
    int kind = 0;
    facts.osKnown = sys::QueryOsKind(kind);
    facts.osKind = kind;
    facts.shellIconSize = sys::ShellIconSize();
    return facts;
}

} // namespace app
