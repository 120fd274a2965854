#pragma once
// A static control of a dialog, bound by SubclassDlgItem. Clicks (STN_CLICKED) and the
// colour query (WM_CTLCOLORSTATIC) arrive through OnReflectedMessage; clicks are only
// sent when the control has the SS_NOTIFY style.
#include "framework/Wnd.h"

namespace fw {

class CStatic : public CWnd {
public:
    bool HasNotifyStyle() const
    {
        return (GetWindowLongPtrA(m_hWnd, GWL_STYLE) & SS_NOTIFY) != 0;
    }
};

} // namespace fw
