// The configuration window in this process with all its pages: how long it takes to open
// (shown and drawn with its first page; then every other page created and the queue idle),
// to update its preview (the pages stored
// into a scratch record, desk.dll's drawing and the pane's paint) and to save (from the
// save message to the test question), with 50 partitions, 200 pictures in 数据\背景, and
// 30 weather and 30 notice templates of 13 lines. The notice page waits 10 ms after each
// line it stores; its store is timed apart and the rest of the save given without it.
//
//   config_window_pages_bench.exe [--rounds N]
//
// Needs a display (Xvfb under Wine). Works in a scratch directory under %TEMP%.
#include "Clock.h"
#include "tests/support/SampleConfiguration.h"

#include "program/ProgramFiles.h"
#include "editor/ArearCfgDlg.h"
#include "editor/pagekit/PageMessages.h"
#include "framework/MessageBox.h"
#include "framework/Text.h"
#include "system/FileUtils.h"
#include "resources/ResourceIds.h"
#include "storage/DeskIni.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::Now;

constexpr int kNoticeTab = 4;

void WriteEmpty(const std::string& path)
{
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f != INVALID_HANDLE_VALUE)
        CloseHandle(f);
}

// A program directory with 200 pictures in 数据\背景 under the prefixes the pages list.
std::string MakeProgramDir()
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    const std::string dir = text::Format("%sconfig_pages_bench_%lu\\", temp, GetCurrentProcessId());
    sys::DeleteTree(dir.substr(0, dir.size() - 1));
    for (const char* sub : {"", "数据", "数据\\背景", "数据\\天气", "数据\\天气\\天气黄色", "数据\\天气\\天气蓝色", "数据\\贴图"})
        CreateDirectoryA((dir + sub).c_str(), nullptr);
    const char* const prefixes[] = {"标题", "背景", "天气背景", "日历", "分割线", "标语框", "其它图片", "插图"};
    for (int i = 0; i < 200; ++i)
        WriteEmpty(text::Format("%s数据\\背景\\%s%d.png", dir.c_str(), prefixes[i % 8], i));
    return dir;
}

struct Round {
    double opened = 0;  // shown and drawn with the page it shows
    double drawn = 0;   // every page created, the queue idle
    double preview = 0; // one preview update, the fastest of five
    double save = 0;    // save message to the test question
    double noticeStore = 0;
};

struct Bench {
    storage::DeskSettings settings;
    storage::SharedLists lists;
    double start = 0;
    double asked = 0;
    bool idleSeen = false;
    Round round;
    editor::CArearCfgDlg* window = nullptr;
};

Bench* g_bench = nullptr;

// The owner of the window: the modal loop tells it when the queue is empty, after the
// window is drawn and every page created.
LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENTERIDLE && g_bench && g_bench->window && !g_bench->idleSeen) {
        Bench& b = *g_bench;
        b.idleSeen = true;
        b.round.drawn = Now() - b.start;
        b.round.preview = 1e9;
        for (int i = 0; i < 5; ++i) {
            editor::CArearCfgDlg& window = *b.window;
            const editor::PreviewFrame* before = window.Preview().Frame();
            const unsigned generation = before ? before->generation : 0;
            const double previewStart = Now();
            window.UpdatePreview();
            MSG msg;
            while (!window.Preview().Frame() || window.Preview().Frame()->generation == generation) {
                if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                } else {
                    Sleep(0);
                }
            }
            UpdateWindow(window.Preview().Handle());
            b.round.preview = std::min(b.round.preview, Now() - previewStart);
        }
        const double saveStart = Now();
        SendMessageA(b.window->m_hWnd, editor::WM_SAVE_CONFIG, 0, 0);
        b.round.save = b.asked - saveStart;
        // The notice page's store alone: its waits and its few other steps.
        const double noticeStart = Now();
        b.window->PageAt(kNoticeTab).Store();
        b.round.noticeStore = Now() - noticeStart;
        PostMessageA(b.window->m_hWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));

    INITCOMMONCONTROLSEX classes = {sizeof classes, 0xFF};
    InitCommonControlsEx(&classes);
    const std::string dir = MakeProgramDir();
    program::SetProgramDirForTesting(dir);
    // The preview is drawn by our desk.dll, found in the program directory.
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string built = self;
    built = built.substr(0, built.find_last_of('\\')) + "\\..\\desk.dll";
    CopyFileA(built.c_str(), (dir + "desk.dll").c_str(), FALSE);
    SetDllDirectoryA(dir.c_str());

    Bench bench;
    g_bench = &bench;
    storage_test::SampleSize size;
    size.partitions = 50;
    size.weatherTemplates = 30;
    size.noticeTemplates = 30;
    storage_test::FillSample(bench.settings, bench.lists, size);
    for (storage::NoticeTemplate& t : bench.lists.noticeTemplates)
        t.lines.resize(13);
    storage::TheDeskIni().SetPath(dir + "desk.ini");
    if (!storage::TheDeskIni().saveAll(bench.settings, bench.lists, "", -1)) {
        std::fprintf(stderr, "cannot write %sdesk.ini\n", dir.c_str());
        return 1;
    }
    fw::SetMessageBoxScript([&](const fw::MessageBoxRequest&) {
        bench.asked = Now();
        return IDNO;
    });
    fw::SetDialogOpenedHook([&](fw::CDialog& opened) {
        if (opened.TemplateId() != IDD_CONFIG_WINDOW)
            return;
        bench.window = static_cast<editor::CArearCfgDlg*>(&opened);
        bench.round.opened = Now() - bench.start;
    });

    WNDCLASSA ownerClass = {};
    ownerClass.lpfnWndProc = OwnerProc;
    ownerClass.hInstance = GetModuleHandleA(nullptr);
    ownerClass.lpszClassName = "ConfigPagesBenchOwner";
    RegisterClassA(&ownerClass);
    HWND owner = CreateWindowExA(0, ownerClass.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 ownerClass.hInstance, nullptr);

    std::vector<Round> results;
    for (int i = 0; i < rounds; ++i) {
        bench.idleSeen = false;
        bench.window = nullptr;
        bench.round = {};
        bench.start = Now();
        editor::CArearCfgDlg::Open(&bench.settings, bench.lists, 0, owner);
        results.push_back(bench.round);
    }
    DestroyWindow(owner);
    program::SetProgramDirForTesting("");
    sys::DeleteTree(dir.substr(0, dir.size() - 1));

    auto median = [&](double Round::*field) {
        std::vector<double> values;
        for (const Round& r : results)
            values.push_back(r.*field * 1000);
        return Median(values);
    };
    std::printf("50 partitions, 200 background pictures, 30 weather and 30 notice templates of 13 lines; "
                "median of %d rounds\n",
                rounds);
    std::printf("open: shown and drawn %.1f ms, every page created and idle %.1f ms\n", median(&Round::opened),
                median(&Round::drawn));
    std::printf("preview update (store, draw, paint): %.1f ms\n", median(&Round::preview));
    std::printf("save to the question: %.1f ms, of which the notice page's store %.1f ms (its 13 waits of 10 ms); "
                "the rest %.1f ms\n",
                median(&Round::save), median(&Round::noticeStore), median(&Round::save) - median(&Round::noticeStore));
    return 0;
}
