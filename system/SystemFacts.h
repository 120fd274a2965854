#pragma once
// What the defaults of a new partition depend on: this PC's Windows version (as
// QueryOsKind answers it) and its shell icon size. A plain record, so that the records
// can take it without asking the running system themselves.

namespace sys {

struct SystemFacts {
    bool osKnown = false; // false when the version query failed or names another system
    int osKind = 0;       // OsKind when osKnown
    int shellIconSize = 0;
};

// This PC's answers.
SystemFacts QuerySystemFacts();

} // namespace sys
