// desk-render: one partition of a desk.ini drawn into a picture file.
//   desk-render <desk.ini> <partition> <out.png|out.bmp> [WIDTHxHEIGHT] [--date=YYYY-MM-DD] [--seed=N]
//               [--mark-missing]
// The pictures are taken from the directory of the desk.ini. The size defaults to
// 1920x1080, the date to today, the seed of the random choices to the clock; with
// --mark-missing a picture the configuration names and the directory lacks is drawn as a
// marked placeholder, as the configuration window's preview draws it. Arguments are code
// page 936 text, as the C runtime gives them.
#include <windows.h>

#include "framework/Text.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Desktop.h"
#include "runtime/render/GdiplusSession.h"
#include "storage/DeskIni.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

const char kUsage[] =
    "usage: desk-render <desk.ini> <partition> <out.png|out.bmp> [WIDTHxHEIGHT] [--date=YYYY-MM-DD] [--seed=N]\n"
    "                   [--mark-missing]\n";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "desk-render: %s\n", message.c_str());
    std::fflush(stderr);
    return 1;
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || (*end != 'x' && *end != 'X'))
        return false;
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || w < 1 || h < 1 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::string FullPath(const std::string& path)
{
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH ? std::string(full, n) : path;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string iniPath = FullPath(argv[1]), partition = argv[2], outPath = FullPath(argv[3]);
    int width = 1920, height = 1080;
    render::RenderFacts facts = render::CurrentFacts();
    for (int i = 4; i < argc; ++i) {
        const std::string argument = argv[i];
        if (StartsWith(argument, "--date=")) {
            if (!render::ParseIsoDate(argument.substr(7), facts.today))
                return Fail("not a date: " + argument.substr(7));
        } else if (argument == "--mark-missing") {
            facts.markMissing = true;
        } else if (StartsWith(argument, "--seed=")) {
            facts.seed = static_cast<unsigned>(std::strtoul(argument.c_str() + 7, nullptr, 10));
        } else if (!ParseSize(argument, width, height)) {
            std::fputs(kUsage, stderr);
            return Fail("unknown argument: " + argument);
        }
    }
    const DWORD attributes = GetFileAttributesA(iniPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Fail("no such file: " + iniPath);
    if (!render::IsSupportedOutput(outPath))
        return Fail("the output must be a .png or .bmp file: " + outPath);

    render::GdiplusSession gdiplus;
    if (!gdiplus.Started())
        return Fail("GDI+ could not be started");
    storage::DeskIni& ini = storage::TheDeskIni();
    ini.SetPath(iniPath);
    render::Scene scene;
    if (!render::LoadScene(ini, partition, scene))
        return Fail("no partition \"" + partition + "\" in " + iniPath);

    try {
        const DWORD start = GetTickCount();
        render::Canvas canvas(width, height);
        render::RenderDesktop(scene, facts, canvas);
        const DWORD drawn = GetTickCount();
        if (!canvas.Save(outPath))
            return Fail("cannot write " + outPath);
        std::printf("%s: %dx%d, drawn in %lu ms, written in %lu ms\n", outPath.c_str(), width, height,
                    static_cast<unsigned long>(drawn - start), static_cast<unsigned long>(GetTickCount() - drawn));
        std::fflush(stdout);
        return 0;
    } catch (const std::bad_alloc&) {
        return Fail(text::Format("not enough memory for %dx%d", width, height));
    }
}
