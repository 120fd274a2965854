/*
 * Gathers the system queries into one record; a failed version query leaves osKind 0.
 */
#include "system/SystemFacts.h"

#include "system/SystemInfo.h"

namespace sys {

SystemFacts QuerySystemFacts()
{
    SystemFacts facts;
    int kind = 0;
    facts.osKnown = QueryOsKind(kind);
    facts.osKind = kind;
    facts.shellIconSize = ShellIconSize();
    return facts;
}

} // namespace sys
