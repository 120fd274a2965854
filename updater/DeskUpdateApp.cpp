#include "updater/DeskUpdateApp.h"

#include "program/Caption.h"
#include "framework/MessageBox.h"
#include "updater/CommandLine.h"
#include "updater/EndAfterStep.h"
#include "updater/UpdateRun.h"
#include "updater/UpdaterTexts.h"

namespace updater {

BOOL CDeskUpdateApp::InitInstance()
{
    char module[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, module, sizeof module);
    const std::string modulePath(module, length < sizeof module ? length : 0);
    const std::string programDir = ProgramDirOfUpdater(modulePath);
    if (programDir.empty()) {
        fw::ShowMessageBox(nullptr, texts::kNotStartedByProgram, program::kUpdateCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    EndAfterStepNamedInEnvironment();
    RunUpdate(programDir, AddressesOnCommandLine(m_commandLine, modulePath));
    return FALSE;
}

} // namespace updater
