// How long the renderer takes for a 1920x1080 desktop with every panel on (the record's
// defaults with the default templates, the shipped pictures), and with the BMP file that
// the test run writes; then for a hostile configuration that a hand-edited desk.ini can
// hold: 10 MB texts, a café name of 2,000 characters in the largest font, templates of
// 100,000 such lines, the widest style, 100,000 illustrations; and the same written to a
// desk.ini (its templates of 1,000 lines), read back and drawn, as desk-render and the
// test run do.
// Usage: render_bench <program directory> [runs]
#include "bench/Clock.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/GdiplusSession.h"
#include "storage/DeskIni.h"
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %-26s min %6.1f ms  median %6.1f ms  max %6.1f ms\n", what, times.front(), times[times.size() / 2],
                times.back());
}

bool Measure(const char* what, const render::Scene& scene, const render::RenderFacts& facts, int runs,
             const std::string& out)
{
    std::vector<double> drawn, saved;
    for (int i = 0; i < runs; ++i) {
        const double start = bench::Now();
        render::Canvas canvas(1920, 1080);
        render::RenderDesktop(scene, facts, canvas);
        canvas.Pixels(); // everything drawn
        const double middle = bench::Now();
        if (!canvas.Save(out)) {
            std::fprintf(stderr, "cannot write %s\n", out.c_str());
            return false;
        }
        drawn.push_back(1000 * (middle - start));
        saved.push_back(1000 * (bench::Now() - start));
    }
    std::printf("%s, %d runs\n", what, runs);
    Report("drawn", drawn);
    Report("drawn and saved as BMP", saved);
    return true;
}

// Every text as long as a value can be, every count as large.
void MakeHostile(render::Scene& scene)
{
    const std::string tenMegabytes(10 << 20, 'W');
    std::string longName;
    for (int i = 0; i < 2000; ++i)
        longName += "网";
    scene.global.cafeName = longName;
    storage::DesktopConfig& p = scene.partition;
    p.skin.styleWidth = 1 << 30;
    p.nameBar.cafeNameStyle.size = 400;
    p.nameBar.machineNumber.text = tenMegabytes;
    p.nameBar.priceList.text = std::string(1 << 20, '$') + "$ID2$ID2$hday$nuli";
    p.notice.titleText = longName;
    p.slogan.text = tenMegabytes;
    p.slogan.size = 400;
    std::string illustrations;
    for (int i = 0; i < 100000; ++i)
        illustrations += "提示牌1.png_X_X|";
    p.illustration.content = illustrations;
    scene.noticeTemplate.lines.assign(100000, longName + "|#FF0000|400|B");
    scene.weatherTemplate.lines.assign(100000, "第三行=" + longName + "|400|B");
}

// `scene` written to a desk.ini at `path`, read back and drawn, `runs` times.
bool MeasureFile(const render::Scene& scene, const render::RenderFacts& facts, int runs, const std::string& path)
{
    storage::DeskSettings settings;
    settings.global = scene.global;
    settings.table.partitions.push_back(std::make_unique<storage::DesktopConfig>(scene.partition));
    storage::SharedLists lists;
    lists.weatherTemplates.push_back(storage::NewWeatherTemplate());
    lists.noticeTemplates.push_back(storage::NewNoticeTemplate());
    lists.weatherTemplates[0].lines.assign(1000, scene.weatherTemplate.lines.front());
    lists.noticeTemplates[0].lines.assign(1000, scene.noticeTemplate.lines.front());
    storage::DeskIni ini(path);
    if (!ini.saveAll(settings, lists, "", 0)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::vector<double> loaded, drawn;
    for (int i = 0; i < runs; ++i) {
        const double start = bench::Now();
        render::Scene read;
        if (!render::LoadScene(ini, scene.partition.name, read)) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return false;
        }
        read.programDir = scene.programDir; // the pictures stay the program directory's
        const double middle = bench::Now();
        render::Canvas canvas(1920, 1080);
        render::RenderDesktop(read, facts, canvas);
        canvas.Pixels();
        loaded.push_back(1000 * (middle - start));
        drawn.push_back(1000 * (bench::Now() - start));
    }
    std::printf("1920x1080, hostile desk.ini, %d runs\n", runs);
    Report("read", loaded);
    Report("read and drawn", drawn);
    return true;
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
    bool ok = Measure("1920x1080, every panel on", scene, facts, runs, out);
    MakeHostile(scene);
    ok = ok && Measure("1920x1080, hostile", scene, facts, std::max(1, runs / 5), out);
    const std::string ini = std::string(temp) + "render_bench.ini";
    ok = ok && MeasureFile(scene, facts, std::max(1, runs / 5), ini);
    DeleteFileA(ini.c_str());
    DeleteFileA(out.c_str());
    return ok ? 0 : 1;
}
