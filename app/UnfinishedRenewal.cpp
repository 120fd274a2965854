#include "app/UnfinishedRenewal.h"

#include "program/ProgramFiles.h"
#include "update/RenewalJournal.h"

namespace app {

StartupUpdateResult HandOverUnfinishedRenewal()
{
    const std::string programDir = program::GetProgramDir();
    if (update::RenewalUnfinished(programDir))
        return HandOverToUpdater({});
    update::RemoveUnrecordedDownloads(programDir);
    return StartupUpdateResult::kNothingToUpdate;
}

} // namespace app
