#include "runtime/deskexe/ClientSeams.h"

#include "runtime/deskexe/LocalAddresses.h"
#include "system/DisplayModes.h"
#include "system/SystemInfo.h"

namespace client {

ClientSeams SystemSeams()
{
    ClientSeams seams;
    seams.localAddresses = LocalIpv4Addresses;
    seams.displayModes = sys::DisplayModeTexts;
    seams.currentDisplayMode = sys::CurrentDisplayModeText;
    seams.switchDisplayMode = sys::SwitchPrimaryDisplay;
    seams.onWow64 = sys::IsWow64();
    return seams;
}

} // namespace client
