#include "icons/ProposedName.h"

#include <gtest/gtest.h>

namespace {

TEST(ProposedNameTest, NumbersThePartitionNameUntilNoItemEqualsIt)
{
    struct Case {
        std::vector<std::string> taken;
        std::string proposal;
    };
    const Case cases[] = {
        {{}, "网吧"},
        {{"其他", "网吧2"}, "网吧"},
        {{"网吧"}, "网吧1"},
        // A later item taking the numbered name sends the scan back to the first: 网吧2 is
        // found taken only on the second pass.
        {{"网吧2", "网吧", "网吧1"}, "网吧3"},
        {{"网吧1", "网吧"}, "网吧2"},
        {{"网吧", "网吧", "网吧1"}, "网吧2"},
        {{"网吧 ", "網吧"}, "网吧"}, // exact comparison only
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.proposal, icons::ProposeName("网吧", c.taken)) << c.taken.size();
}

TEST(ProposedNameTest, ComparisonKeepsLetterCase)
{
    EXPECT_EQ("Cafe", icons::ProposeName("Cafe", {"cafe", "CAFE"}));
    EXPECT_EQ("Cafe1", icons::ProposeName("Cafe", {"cafe", "Cafe"}));
}

} // namespace
