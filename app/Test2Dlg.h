#pragma once
// The main window.
#include "framework/Dialog.h"

namespace app {

class CTest2Dlg : public fw::CDialog {
public:
    CTest2Dlg();
};

} // namespace app
