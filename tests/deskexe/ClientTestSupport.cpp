#include "tests/deskexe/ClientTestSupport.h"

#include "framework/Text.h"

namespace client_test {

namespace {

// "yyyy-mm-dd hh:mm:ss " before each line.
constexpr size_t kTimeWidth = 20;

} // namespace

StepFixture::StepFixture() : logFile(dir / "desk.log"), log(logFile, false)
{
    partition.name = "游戏区";
    partition.other.shortcutName = "澜岳桌面";
    partition.other.outputPath = dir / "壁纸\\desk.bmp";
    seams.localAddresses = [] { return std::vector<std::string>(); };
    seams.displayModes = [this] { return modes; };
    seams.currentDisplayMode = [this] { return currentMode; };
    seams.switchDisplayMode = [this](const std::string& mode) {
        switched.push_back(mode);
        return true;
    };
    seams.onWow64 = false;
    seams.layoutPauseMs = 10;
}

client::StepContext StepFixture::Context(bool dryRun)
{
    return client::StepContext{global,      lists,          partition, dir / "desk.ini", dir.path(),
                               deskExePath, startArguments, dryRun,    seams,            log};
}

std::vector<std::string> StepFixture::LogLines()
{
    log.Flush();
    std::vector<std::string> lines;
    for (const std::string& line : text::SplitText(testing_support::ReadFileBytes(logFile), '\n')) {
        if (line.size() > kTimeWidth)
            lines.push_back(line.substr(kTimeWidth, line.size() - kTimeWidth - 1));
    }
    return lines;
}

} // namespace client_test
