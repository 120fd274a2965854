// The wallpaper centre: a window of this library's own with the pictures of 壁纸\ as
// thumbnails; the one clicked becomes this PC's wallpaper. Closing the window ends the
// host's message loop.
#include "runtime/deskdll/DeskDll.h"

#include <commctrl.h>

#include "program/ProgramFiles.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/GdiplusSession.h"
#include "runtime/render/Pictures.h"
#include "runtime/render/Wallpaper.h"

#include <memory>
#include <vector>

namespace deskdll {

namespace {

const char kClassName[] = "DeskPaperCenter";
const char kCaption[] = "壁纸中心";
const char kAppliedCaption[] = "壁纸中心 - 已设为壁纸：";
const int kThumbWidth = 160, kThumbHeight = 100;
const int kListId = 100;
// The clicked picture, converted for every version of Windows, goes here.
const char kAppliedName[] = "deskpaper.bmp";

struct Centre {
    std::string dir; // 壁纸\ of the program directory
    std::vector<std::string> names;
    HWND window = nullptr;
    HWND list = nullptr;
};

// The one open window's state; it goes with the window.
std::unique_ptr<Centre> g_centre;

// A thumbnail: the picture scaled to fit the tile, centred on dark grey.
HBITMAP Thumbnail(Gdiplus::Bitmap& picture)
{
    Gdiplus::Bitmap tile(kThumbWidth, kThumbHeight, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&tile);
    graphics.Clear(Gdiplus::Color(255, 48, 48, 48));
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    const double scale = std::min(double(kThumbWidth) / picture.GetWidth(), double(kThumbHeight) / picture.GetHeight());
    const int w = std::max(1, int(picture.GetWidth() * scale)), h = std::max(1, int(picture.GetHeight() * scale));
    graphics.DrawImage(&picture, (kThumbWidth - w) / 2, (kThumbHeight - h) / 2, w, h);
    HBITMAP bitmap = nullptr;
    tile.GetHBITMAP(Gdiplus::Color(255, 48, 48, 48), &bitmap);
    return bitmap;
}

void FillList(Centre& centre)
{
    HIMAGELIST images = ImageList_Create(kThumbWidth, kThumbHeight, ILC_COLOR32, 0, 8);
    ListView_SetImageList(centre.list, images, LVSIL_NORMAL);
    render::GdiplusSession gdiplus;
    render::PictureStore pictures;
    for (const std::string& name : render::ListPictures(centre.dir, false)) {
        Gdiplus::Bitmap* picture = gdiplus.Started() ? pictures.Load(centre.dir + "\\" + name) : nullptr;
        HBITMAP thumbnail = picture ? Thumbnail(*picture) : nullptr;
        if (!thumbnail)
            continue; // not a picture GDI+ can read
        const int image = ImageList_Add(images, thumbnail, nullptr);
        DeleteObject(thumbnail);
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = static_cast<int>(centre.names.size());
        item.pszText = const_cast<char*>(name.c_str());
        item.iImage = image;
        item.lParam = static_cast<LPARAM>(centre.names.size());
        SendMessageA(centre.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        centre.names.push_back(name);
    }
}

// The picture at the screen's size as a BMP file, made the wallpaper.
bool Apply(const Centre& centre, const std::string& name)
{
    render::GdiplusSession gdiplus;
    render::PictureStore pictures;
    Gdiplus::Bitmap* picture = gdiplus.Started() ? pictures.Load(centre.dir + "\\" + name) : nullptr;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    if (!picture || width <= 0 || height <= 0)
        return false;
    render::Canvas canvas(width, height);
    render::DrawCover(canvas, *picture);
    const std::string path = render::TempFilePath(kAppliedName);
    return canvas.Save(path) && render::SetDesktopWallpaper(path);
}

void OnItemChosen(HWND window, Centre& centre, int index)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    if (index < 0 || !SendMessageA(centre.list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) ||
        item.lParam < 0 || static_cast<size_t>(item.lParam) >= centre.names.size())
        return;
    const std::string& name = centre.names[item.lParam];
    // An exception must not unwind through the system's message dispatch.
    try {
        if (Apply(centre, name))
            SetWindowTextA(window, (kAppliedCaption + name).c_str());
    } catch (...) {
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Centre* centre = g_centre && g_centre->window == window ? g_centre.get() : nullptr;
    switch (message) {
    case WM_NCCREATE:
        g_centre->window = window;
        break;
    case WM_CREATE:
        centre->list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL |
                                       LVS_AUTOARRANGE, 0, 0, 0, 0, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), LibraryModule(), nullptr);
        if (!centre->list)
            return -1;
        try {
            FillList(*centre);
        } catch (...) {
            return -1; // an exception must not unwind through the system's message dispatch
        }
        return 0;
    case WM_SIZE:
        if (centre && centre->list)
            MoveWindow(centre->list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!centre || header->idFrom != kListId)
            return 0;
        // A click names its item; activation (Enter, a double click) may come with a bare
        // header, and means the selected item.
        if (header->code == NM_CLICK)
            OnItemChosen(window, *centre, reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
        else if (header->code == LVN_ITEMACTIVATE)
            OnItemChosen(window, *centre, ListView_GetNextItem(centre->list, -1, LVNI_SELECTED));
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        if (centre)
            g_centre.reset();
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

HWND OpenPaperCenter()
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSA windowClass = {};
    if (!GetClassInfoA(LibraryModule(), kClassName, &windowClass)) {
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = LibraryModule();
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kClassName;
        if (!RegisterClassA(&windowClass))
            return nullptr;
    }
    if (g_centre) {
        SetForegroundWindow(g_centre->window);
        return g_centre->window;
    }
    g_centre = std::make_unique<Centre>();
    g_centre->dir = LibraryDir() + program::names::kWallpaperDir;
    HWND window = CreateWindowExA(0, kClassName, kCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 760, 520,
                                  nullptr, nullptr, LibraryModule(), nullptr);
    if (!window) {
        g_centre.reset();
        return nullptr;
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

} // namespace deskdll

// Returns while the window lives; the host's message loop serves it.
extern "C" __declspec(dllexport) void __cdecl StartPaperCenter(int)
{
    HWND window = nullptr;
    try {
        window = deskdll::OpenPaperCenter();
    } catch (...) {
        // Nothing may reach the host, which knows nothing of this library's exceptions.
    }
    if (!window)
        PostQuitMessage(0); // nothing to serve: the host's loop would wait for ever
}
