#pragma once
// The application object: the program defines one global object of a class derived from
// CWinAppEx; the entry point (WinMain.cpp) finds it and calls InitInstance. The class is
// implemented in WinMain.cpp beside the entry point, so that a program that defines an
// application object also links the entry point out of the library.
#include <windows.h>

#include <string>

namespace fw {

class CWnd;

class CWinAppEx {
public:
    // Registers this object as the application; there is one at a time.
    CWinAppEx();
    virtual ~CWinAppEx();
    CWinAppEx(const CWinAppEx&) = delete;
    CWinAppEx& operator=(const CWinAppEx&) = delete;

    // Called once at start. TRUE: run the message loop until WM_QUIT; FALSE: end the
    // program with exit code 0. The default does nothing and returns TRUE.
    virtual BOOL InitInstance();

    // The ordinary message loop; returns the exit code that WM_QUIT carries.
    int Run();

    // Records the name of the profile registry key. Nothing is stored under it.
    void SetRegistryKey(const char* key);
    const std::string& RegistryKey() const { return m_registryKey; }

    HINSTANCE m_hInstance = nullptr;
    // The whole command line, program path included (GetCommandLineA).
    std::string m_commandLine;
    // The main window while it runs; set by the application.
    CWnd* m_pMainWnd = nullptr;

private:
    std::string m_registryKey;
};

// The registered application object, or nullptr.
CWinAppEx* GetApp();

// What WinMain does: stores the instance handle and the command line in the registered
// application, calls InitInstance and, when it returns TRUE, runs the message loop.
// Returns the program's exit code (1 when no application object exists).
int RunApplication(HINSTANCE instance);

} // namespace fw
