#include "framework/WinApp.h"

namespace fw {

namespace {
CWinAppEx*& RegisteredApp()
{
    static CWinAppEx* app = nullptr;
    return app;
}
} // namespace

CWinAppEx::CWinAppEx()
{
    RegisteredApp() = this;
}

CWinAppEx::~CWinAppEx()
{
    if (RegisteredApp() == this)
        RegisteredApp() = nullptr;
}

BOOL CWinAppEx::InitInstance()
{
    return TRUE;
}

int CWinAppEx::Run()
{
    MSG msg;
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0 && got != -1) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return got == 0 ? static_cast<int>(msg.wParam) : 1;
}

void CWinAppEx::SetRegistryKey(const char* key)
{
    m_registryKey = key ? key : "";
}

CWinAppEx* GetApp()
{
    return RegisteredApp();
}

int RunApplication(HINSTANCE instance)
{
    CWinAppEx* app = GetApp();
    if (!app)
        return 1;
    app->m_hInstance = instance;
    app->m_commandLine = GetCommandLineA();
    if (!app->InitInstance())
        return 0;
    return app->Run();
}

} // namespace fw

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    return fw::RunApplication(instance);
}
