#include "runtime/deskexe/Steps.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "framework/Text.h"
#include "system/DesktopFolder.h"
#include "system/FileNames.h"
#include "system/FinalPath.h"

namespace client {

namespace {

// COM for this thread while the object lives.
class ComSession {
public:
    ComSession() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComSession()
    {
        if (started_)
            CoUninitialize();
    }
    ComSession(const ComSession&) = delete;
    ComSession& operator=(const ComSession&) = delete;

private:
    bool started_;
};

template <typename T>
void Release(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = text::FindLast(path, '\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The program a shortcut file starts, "" when it is none.
std::string TargetOf(const std::string& file)
{
    ComSession com;
    IShellLinkA* link = nullptr;
    IPersistFile* persist = nullptr;
    std::string target;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(text::Widen(file).c_str(), STGM_READ))) {
        char path[MAX_PATH] = "";
        if (link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH) == S_OK)
            target = path;
    }
    Release(persist);
    Release(link);
    return target;
}

bool MakeShortcut(const std::string& file, const std::string& program, const std::string& arguments)
{
    ComSession com;
    IShellLinkA* link = nullptr;
    IPersistFile* persist = nullptr;
    const bool made = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                                 reinterpret_cast<void**>(&link))) &&
                      SUCCEEDED(link->SetPath(program.c_str())) &&
                      SUCCEEDED(link->SetArguments(arguments.c_str())) &&
                      SUCCEEDED(link->SetWorkingDirectory(DirectoryOf(program).c_str())) &&
                      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
                      SUCCEEDED(persist->Save(text::Widen(file).c_str(), TRUE));
    Release(persist);
    Release(link);
    return made;
}

} // namespace

bool ApplyDesktopShortcut(const StepContext& c)
{
    const storage::OtherSettings& other = c.partition.other;
    const std::string desktop = sys::UserDesktopFolder();
    const std::string name = other.shortcutName + ".lnk";
    if (!sys::IsPlainName(other.shortcutName) || !sys::IsPlainName(name)) {
        c.log.Line("桌面快捷：名称“" + other.shortcutName + "”不能作文件名");
        return false;
    }
    if (desktop.empty()) {
        c.log.Line("桌面快捷：找不到桌面文件夹");
        return false;
    }
    const std::string file = desktop + "\\" + name;
    const bool exists = GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    // A link in its place may lead anywhere: it is neither written through nor deleted.
    if (exists && !sys::StaysInDirectory(desktop, name)) {
        c.log.Line("桌面快捷：" + file + " 是链接，不动它");
        return false;
    }
    const bool ours = exists && text::EqualsIgnoreCase(TargetOf(file), c.deskExePath);
    if (!other.desktopShortcut) {
        if (!ours) {
            c.log.Line("桌面快捷：未开启");
            return true;
        }
        if (c.dryRun) {
            c.log.Line("桌面快捷：将删除 " + file);
            return true;
        }
        const bool removed = DeleteFileA(file.c_str()) != FALSE;
        c.log.Line((removed ? "桌面快捷：已删除 " : "桌面快捷：无法删除 ") + file);
        return removed;
    }
    if (c.dryRun) {
        c.log.Line("桌面快捷：将建 " + file + " 指向 " + c.deskExePath);
        return true;
    }
    const bool made = MakeShortcut(file, c.deskExePath, c.startArguments);
    c.log.Line((made ? "桌面快捷：已建 " : "桌面快捷：无法建 ") + file);
    return made;
}

} // namespace client
