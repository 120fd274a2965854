#include "ConfigWindowSession.h"

#include <windows.h>

#include "system/SystemFacts.h"
#include "storage/DeskIni.h"

namespace e2e {

const char* const kGameConfigWindow = "当前配置分区：游戏区";

std::map<std::string, std::string> IniValues(const std::string& bytes)
{
    std::map<std::string, std::string> values;
    std::string section;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line[0] == '[')
            section = line;
        else if (const size_t equals = line.find('='); equals != std::string::npos)
            values[section + line.substr(0, equals)] = line.substr(equals + 1);
        start = end + 2;
    }
    return values;
}

void ConfigWindowSession::SetUp()
{
    BeforeStart();
    storage::DeskSettings settings;
    settings.global = {"端到端网吧", "北京市", "", "微软雅黑"};
    settings.table.autoPartition = true;
    for (const char* name : {"默认区域", "游戏区"}) {
        settings.table.partitions.push_back(storage::NewDesktopConfig(sys::QuerySystemFacts()));
        settings.table.partitions.back()->name = name;
    }
    storage::SharedLists lists;
    storage::DeskIni ini(program_.DeskIniPath());
    ini.SetSystemFacts(sys::QuerySystemFacts());
    ASSERT_TRUE(ini.saveAll(settings, lists, "", -1));
    program_.Start();
    const std::vector<Line> window = program_.Drive({"wait-window", kMainWindow}, 30000);
    ASSERT_EQ(1u, window.size());
    main_ = window[0].at(1);
}

void ConfigWindowSession::TearDown()
{
    if (main_.empty())
        return;
    program_.Drive({"close", main_});
    DWORD exitCode = 1;
    EXPECT_TRUE(program_.WaitForExit(10000, exitCode));
}

std::string ConfigWindowSession::OpenConfigWindow(std::vector<std::string>& pages)
{
    program_.Drive({"select-row", main_, "1006", "1"});
    program_.Drive({"command", main_, "32783"});
    const std::vector<Line> window = program_.Drive({"wait-window", kGameConfigWindow});
    if (window.size() != 1)
        return "";
    const std::string tabs = program_.Drive({"control", window[0].at(1), "1011"}).at(0).at(1);
    // The pages not shown are made right after the window shows.
    for (int turn = 0; turn < 100; ++turn) {
        pages.clear();
        for (const Line& child : program_.Drive({"children", tabs}))
            if (child.at(3) == "#32770")
                pages.push_back(child.at(1));
        if (pages.size() == 8)
            break;
        Sleep(100);
    }
    return window[0].at(1);
}

void ConfigWindowSession::CloseConfigWindow(const std::string& window)
{
    program_.Drive({"close", window});
    program_.Drive({"wait-gone", window});
    program_.Drive({"wait-window", kMainWindow});
}

} // namespace e2e
