#include "runtime/deskexe/ClientOptions.h"

#include <gtest/gtest.h>

namespace {

using client::ClientOptions;

TEST(ClientOptionsTest, ReadsEveryOptionInAnyCaseAndRefusesWhatItDoesNotKnow)
{
    struct Case {
        std::vector<std::string> arguments;
        bool understood;
        ClientOptions expected;
    };
    const Case cases[] = {
        {{}, true, {}},
        {{"/config", "\\\\服务器\\共享\\desk.ini", "/PARTITION", "游戏区", "/Dry-Run", "/watch"},
         true,
         {"\\\\服务器\\共享\\desk.ini", true, "游戏区", true, true}},
        {{"/partition", ""}, true, {"", true, "", false, false}},
        {{"/config"}, false, {}},
        {{"/watch", "/partition"}, false, {}},
        {{"/dryrun"}, false, {}},
        {{"desk.ini"}, false, {}},
    };
    for (const Case& c : cases) {
        ClientOptions options;
        std::string error;
        const std::string what = c.arguments.empty() ? "(none)" : c.arguments.front();
        ASSERT_EQ(c.understood, client::ParseClientOptions(c.arguments, options, error)) << what;
        EXPECT_EQ(c.understood, error.empty()) << what;
        if (!c.understood)
            continue;
        EXPECT_EQ(c.expected.configPath, options.configPath) << what;
        EXPECT_EQ(c.expected.partitionGiven, options.partitionGiven) << what;
        EXPECT_EQ(c.expected.partition, options.partition) << what;
        EXPECT_EQ(c.expected.dryRun, options.dryRun) << what;
        EXPECT_EQ(c.expected.watch, options.watch) << what;
    }
}

TEST(ClientOptionsTest, StartArgumentsRepeatTheRunButNeverADryRun)
{
    ClientOptions options;
    EXPECT_EQ("", client::StartArguments(options));
    options.dryRun = true;
    EXPECT_EQ("", client::StartArguments(options));
    options.configPath = "Z:\\共享 目录\\desk.ini";
    options.partitionGiven = true;
    options.partition = "游戏区";
    options.watch = true;
    EXPECT_EQ("/config \"Z:\\共享 目录\\desk.ini\" /partition \"游戏区\" /watch", client::StartArguments(options));
}

} // namespace
