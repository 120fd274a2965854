// How long the renderer takes for a 1920x1080 desktop with every panel on (the record's
// defaults with the default templates, the shipped pictures), and with the BMP file that
// the test run writes. Usage: render_bench <program directory> [runs]
#include "runtime/render/Canvas.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/GdiplusSession.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-28s min %6.1f ms  median %6.1f ms  max %6.1f ms\n", what, times.front(), times[times.size() / 2],
                times.back());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_bench <program directory> [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    render::GdiplusSession gdiplus;
    render::Scene scene;
    scene.programDir = std::string(argv[1]) + "\\";
    scene.global = {"北京市某某网吧", "北京市", "", "微软雅黑"};
    scene.partition = *storage::NewDesktopConfig(sys::SystemFacts());
    scene.weatherTemplate = storage::NewWeatherTemplate();
    scene.noticeTemplate = storage::NewNoticeTemplate();
    render::RenderFacts facts = render::CurrentFacts();
    facts.today = {2024, 2, 10}; // the sticker's dates hold it

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string out = std::string(temp) + "render_bench.bmp";
    std::vector<double> drawn, saved;
    for (int i = 0; i < runs; ++i) {
        LARGE_INTEGER start, middle, end;
        QueryPerformanceCounter(&start);
        render::Canvas canvas(1920, 1080);
        render::RenderDesktop(scene, facts, canvas);
        canvas.Pixels(); // everything drawn
        QueryPerformanceCounter(&middle);
        if (!canvas.Save(out)) {
            std::fprintf(stderr, "cannot write %s\n", out.c_str());
            return 1;
        }
        QueryPerformanceCounter(&end);
        drawn.push_back(Milliseconds(start, middle));
        saved.push_back(Milliseconds(start, end));
    }
    DeleteFileA(out.c_str());
    std::printf("1920x1080, every panel on, %d runs\n", runs);
    Report("drawn", drawn);
    Report("drawn and saved as BMP", saved);
    return 0;
}
