#pragma once
// This PC's answers to what the defaults of a new partition depend on.
#include "storage/DesktopConfig.h"

namespace app {

storage::SystemFacts QuerySystemFacts();

} // namespace app
