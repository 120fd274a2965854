#include "runtime/deskexe/PartitionChoice.h"

#include <gtest/gtest.h>

namespace {

storage::PartitionTable Table(bool autoPartition)
{
    struct Range {
        const char* name;
        const char* start;
        const char* end;
    };
    // 包厢 lies inside 游戏区's range, after it: the table's order decides.
    const Range ranges[] = {
        {"默认区域", "0.0.0.0", "0.0.0.0"},
        {"游戏区", "192.168.1.1", "192.168.1.80"},
        {"包厢", "192.168.1.50", "192.168.1.60"},
        {"普通区", "192.168.1.81", "192.168.1.200"},
        {"坏地址", "192.168.1", "192.168.1.300"},
    };
    storage::PartitionTable table;
    table.autoPartition = autoPartition;
    for (const Range& r : ranges) {
        auto record = std::make_unique<storage::DesktopConfig>();
        record->name = r.name;
        record->startIp = r.start;
        record->endIp = r.end;
        table.partitions.push_back(std::move(record));
    }
    return table;
}

TEST(PartitionChoiceTest, ChoosesByAddressTheSwitchAndTheRequestedName)
{
    struct Case {
        const char* what;
        bool autoPartition;
        std::vector<std::string> addresses; // every adapter's, in the system's order
        const char* requested;              // nullptr: no /partition
        int expected;
        const char* reasonHolds;            // a part of the logged reason
    };
    const Case cases[] = {
        {"a match", true, {"192.168.1.90"}, nullptr, 3, "192.168.1.90"},
        {"both ends of a range belong to it", true, {"192.168.1.80"}, nullptr, 1, "192.168.1.1-192.168.1.80"},
        {"the range's start", true, {"192.168.1.81"}, nullptr, 3, "普通区"},
        {"the first partition in the table's order wins", true, {"192.168.1.55"}, nullptr, 1, "游戏区"},
        {"any adapter: a second one matches", true, {"10.0.0.5", "192.168.1.150"}, nullptr, 3, "192.168.1.150"},
        {"the partition order wins over the adapter order", true, {"192.168.1.150", "192.168.1.20"}, nullptr, 1,
         "192.168.1.20"},
        {"no match: the first partition", true, {"10.0.0.5"}, nullptr, 0, "10.0.0.5"},
        {"no address at all", true, {}, nullptr, 0, "默认区域"},
        {"a range that does not parse matches nothing", true, {"192.168.1.250"}, nullptr, 0, "默认区域"},
        {"an address that does not parse matches nothing", true, {"192.168.1.20.1", "192.168.01"}, nullptr, 0,
         "默认区域"},
        {"the switch off: the first partition whatever the address", false, {"192.168.1.90"}, nullptr, 0,
         "未开启"},
        {"/partition wins over the address", true, {"192.168.1.90"}, "包厢", 2, "/partition"},
        {"/partition with the switch off", false, {}, "普通区", 3, "普通区"},
        {"/partition names no partition: none", true, {"192.168.1.90"}, "贵宾区", -1, "贵宾区"},
        {"/partition compares the name exactly", true, {}, "游戏", -1, "游戏"},
    };
    for (const Case& c : cases) {
        const storage::PartitionTable table = Table(c.autoPartition);
        const std::string requested = c.requested ? c.requested : "";
        const client::PartitionChoice choice =
            client::ChoosePartition(table, c.addresses, c.requested ? &requested : nullptr);
        EXPECT_EQ(c.expected, choice.index) << c.what;
        EXPECT_NE(std::string::npos, choice.reason.find(c.reasonHolds)) << c.what << ": " << choice.reason;
    }
}

TEST(PartitionChoiceTest, AnEmptyTableGivesNone)
{
    const storage::PartitionTable table;
    EXPECT_EQ(-1, client::ChoosePartition(table, {"192.168.1.5"}, nullptr).index);
}

TEST(PartitionChoiceTest, Ipv4TextsParseOnlyInTheirDottedForm)
{
    struct Case {
        const char* text;
        bool parses;
        unsigned long value;
    };
    const Case cases[] = {
        {"0.0.0.0", true, 0},
        {"255.255.255.255", true, 0xFFFFFFFFul},
        {"192.168.1.20", true, 0xC0A80114ul},
        {"010.0.0.1", true, 0x0A000001ul},
        {"256.0.0.1", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {"1..3.4", false, 0},
        {" 1.2.3.4", false, 0},
        {"1.2.3.-4", false, 0},
        {"1.2.3.4x", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        unsigned long value = 12345;
        EXPECT_EQ(c.parses, client::ParseIpv4(c.text, value)) << c.text;
        EXPECT_EQ(c.parses ? c.value : 12345ul, value) << c.text;
    }
}

} // namespace
