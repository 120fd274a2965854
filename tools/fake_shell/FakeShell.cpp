// Stands in for the shell's desktop in the icon capture tests: a list view of icons, in a
// process of its own, behind the window chain the shell of that word size shows.
//   32-bit build: top-level "Progman" -> "SHELLDLL_DefView" -> "SysListView32"
//   64-bit build: a top-level "WorkerW" without a view, and behind it in z-order another
//                 top-level "WorkerW" -> "SHELLDLL_DefView" -> "SysListView32"
//
//   fake_shell REPORT [X Y CAPTION]...
//
// Each X Y CAPTION adds an icon with that caption (GBK) at that position. Once the
// message loop runs (the list view's arranging would undo positions set earlier) the
// icons are placed and REPORT is written, in one step so that its appearance means ready:
//   <handle of the window that takes kMoveIcon, decimal>\t<labels' background colour>\r\n
//   then per icon: caption\tposition x\tposition y\ticon left\ticon top\r\n
// Sending kMoveIcon (wParam item, lParam MAKELPARAM(x, y)) moves one icon and writes REPORT
// anew before it returns; kReport writes it anew as the list view stands (another process
// may have moved the icons). WM_CLOSE to that window ends the program.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr UINT kMoveIcon = WM_APP + 1;
constexpr UINT kReport = WM_APP + 2;
constexpr UINT_PTR kPlaceTimer = 1;

struct Icon {
    std::string caption;
    int x, y;
};

std::string g_report;
std::vector<Icon> g_icons;
HWND g_list = nullptr;
HWND g_top = nullptr;

void WriteReport()
{
    std::string text = std::to_string(reinterpret_cast<UINT_PTR>(g_top)) + "\t" +
                       std::to_string(static_cast<unsigned long>(ListView_GetTextBkColor(g_list))) + "\r\n";
    int count = static_cast<int>(SendMessageA(g_list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::vector<char> caption(4096);
        ListView_GetItemText(g_list, i, 0, caption.data(), static_cast<int>(caption.size()));
        POINT position = {};
        ListView_GetItemPosition(g_list, i, &position);
        RECT icon = {};
        ListView_GetItemRect(g_list, i, &icon, LVIR_ICON);
        char numbers[64];
        snprintf(numbers, sizeof numbers, "\t%ld\t%ld\t%ld\t%ld\r\n", position.x, position.y, icon.left, icon.top);
        text += caption.data();
        text += numbers;
    }
    std::string temporary = g_report + ".part";
    HANDLE f = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (f == INVALID_HANDLE_VALUE)
        ExitProcess(3);
    DWORD written = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(f);
    if (written != text.size() || !MoveFileExA(temporary.c_str(), g_report.c_str(), MOVEFILE_REPLACE_EXISTING))
        ExitProcess(3);
}

LRESULT CALLBACK TopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kPlaceTimer) {
            KillTimer(window, kPlaceTimer);
            for (size_t i = 0; i < g_icons.size(); ++i)
                ListView_SetItemPosition(g_list, static_cast<int>(i), g_icons[i].x, g_icons[i].y);
            WriteReport();
        }
        return 0;
    case kMoveIcon:
        ListView_SetItemPosition(g_list, static_cast<int>(wParam), static_cast<short>(LOWORD(lParam)),
                                 static_cast<short>(HIWORD(lParam)));
        WriteReport();
        return 1;
    case kReport:
        WriteReport();
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

HWND MakeWindow(const char* className, HWND parent, DWORD style)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = parent ? DefWindowProcA : TopProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, "", style, 0, 0, 800, 600, parent, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (argc - 2) % 3 != 0) {
        fputs("usage: fake_shell REPORT [X Y CAPTION]...\n", stderr);
        return 2;
    }
    g_report = argv[1];
    for (int i = 2; i < argc; i += 3)
        g_icons.push_back({argv[i + 2], atoi(argv[i]), atoi(argv[i + 1])});

    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    // The windows stay hidden: the capture finds them by class, and hidden windows keep
    // the display to the tests that show dialogs.
#ifdef _WIN64
    g_top = MakeWindow("WorkerW", nullptr, WS_POPUP);
    HWND view = MakeWindow("SHELLDLL_DefView", g_top, WS_CHILD | WS_VISIBLE);
    // Made last, so it lies in front of the one with the view.
    MakeWindow("WorkerW", nullptr, WS_POPUP);
#else
    g_top = MakeWindow("Progman", nullptr, WS_POPUP);
    HWND view = MakeWindow("SHELLDLL_DefView", g_top, WS_CHILD | WS_VISIBLE);
#endif
    g_list = CreateWindowExA(0, WC_LISTVIEWA, "FolderView", WS_CHILD | WS_VISIBLE | LVS_ICON, 0, 0, 800, 600,
                             view, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!g_top || !view || !g_list)
        return 1;

    for (size_t i = 0; i < g_icons.size(); ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(g_icons[i].caption.c_str());
        ListView_InsertItem(g_list, &item);
    }
    SetTimer(g_top, kPlaceTimer, 1, nullptr);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
