#include "runtime/render/Variables.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

render::VariableContext Context()
{
    render::VariableContext context;
    context.partition = "游戏区";
    context.city = "杭州市";
    context.today = {2024, 2, 10};
    context.machine = {"NB-0105", "192.168.1.105"};
    return context;
}

TEST(VariablesTest, EveryVariable)
{
    struct Case {
        const char* text;
        const char* expanded;
    };
    const Case cases[] = {
        {"$ID1", "105"},
        {"$ID2", "NB-0105"},
        {"$ID3", "105"},
        {"$IP1", "192.168.1.105"},
        {"$Q $ID1号机 $IP1", "游戏区 105号机 192.168.1.105"},
        {"$city", "杭州市"},
        {"$YY年$MM月$DD日 星期$W", "2024年2月10日 星期六"},
        {"$year", "甲辰(龙)年"},
        {"$nuli $hday", "正月初一 春节"},
        {"$tq1 $feng1|$temp2|$tq3$feng3", "-- --|--|----"},
        {"$temp1$temp3", "----"},
        {"$$Q", "$游戏区"},
        {"$unknown $", "$unknown $"},
        {"没有变量", "没有变量"},
    };
    const render::VariableContext context = Context();
    for (const Case& c : cases)
        EXPECT_EQ(c.expanded, render::ExpandVariables(c.text, context)) << c.text;
}

TEST(VariablesTest, MachineNumberWithOffsetAndPadding)
{
    struct Case {
        const char* computer;
        int offset;
        const char* id1;
        const char* id3;
    };
    const Case cases[] = {
        {"PC-012", 0, "12", "012"},    {"A1B2", 0, "12", "012"},   {"网吧100号", 10, "90", "090"},
        {"PC7", 0, "7", "007"},        {"SERVER", 0, "", ""},      {"PC-1234", 0, "1234", "1234"},
        {"PC5", 10, "-5", "-05"},      {"X12345678901", 1, "12345678901", "12345678901"},
    };
    for (const Case& c : cases) {
        render::VariableContext context = Context();
        context.machine.computerName = c.computer;
        context.numberOffset = c.offset;
        EXPECT_EQ(c.id1, render::ExpandVariables("$ID1", context)) << c.computer;
        EXPECT_EQ(c.id3, render::ExpandVariables("$ID3", context)) << c.computer;
    }
}

TEST(VariablesTest, DatesOutsideTheCalendarLeaveTheLunarVariablesEmpty)
{
    render::VariableContext context = Context();
    context.today = {2150, 6, 1};
    EXPECT_EQ("[][]", render::ExpandVariables("[$year][$nuli]", context));
    EXPECT_EQ("2150年6月1日", render::ExpandVariables("$YY年$MM月$DD日", context));
}

TEST(VariablesTest, ThisMachine)
{
    const render::MachineFacts facts = render::QueryMachineFacts();
    char name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = sizeof name;
    ASSERT_TRUE(GetComputerNameA(name, &size));
    EXPECT_EQ(std::string(name, size), facts.computerName);
    if (!facts.ipAddress.empty()) {
        EXPECT_NE(0u, facts.ipAddress.find('.'));
        EXPECT_NE(0u, facts.ipAddress.compare(0, 4, "127."));
    }
}

} // namespace
