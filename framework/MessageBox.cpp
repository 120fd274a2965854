#include "framework/MessageBox.h"

namespace fw {

namespace {
MessageBoxScript& Script()
{
    static MessageBoxScript script;
    return script;
}
} // namespace

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    if (Script())
        return Script()(MessageBoxRequest{owner, text, caption, type});
    return MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

void SetMessageBoxScript(MessageBoxScript script)
{
    Script() = std::move(script);
}

} // namespace fw
