#include "app/Test2Dlg.h"

#include "resources/ResourceIds.h"

namespace app {

CTest2Dlg::CTest2Dlg() : CDialog(IDD_MAIN_WINDOW) {}

} // namespace app
