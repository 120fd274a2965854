// Reading and writing the weather and notice templates.
#include "StorageTestSupport.h"
#include "storage/TemplateStore.h"

#include <gtest/gtest.h>

using namespace storage;
using storage_test::Doc;

// Templates come back in listed order, and the return value counts those kept. X has a section but
// no name, so three listed guids give two templates.
TEST(TemplateStore, ReadsListedTemplatesWithTheirLines)
{
    const ini::IniDocument doc = Doc("[天气模板个数]\r\nguid=B|X|A\r\n"
                                "[天气模板_A]\r\n名称=甲\r\n行数=1\r\nguid=ignored\r\n第0行=第一行=$city|#F6F735|22|B\r\n"
                                "[天气模板_X]\r\n行数=2\r\n第0行=无名\r\n"
                                "[天气模板_B]\r\n名称=乙\r\n行数=3\r\n第0行=只有一行\r\n");
    WeatherTemplateList list;
    EXPECT_EQ(ReadWeatherTemplates(doc, list), 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].guid, "B");
    EXPECT_EQ(list[0].name, "乙");
    EXPECT_EQ(list[0].lines, (std::vector<std::string>{"只有一行", "", ""}));
    EXPECT_EQ(list[1].guid, "A"); // the listed guid, not the section's own key
    // The key ends at the first '=', so the second one stays in the text, and the bars are not
    // split here.
    EXPECT_EQ(list[1].lines, (std::vector<std::string>{"第一行=$city|#F6F735|22|B"}));
    // Template A's section has none of these keys, so these are the reader's defaults.
    EXPECT_EQ(list[1].colour, "#FFFFFF");
    EXPECT_FALSE(list[1].shadow);
    EXPECT_EQ(list[1].size, 14);

    ini::IniDocument out;
    WriteWeatherTemplates(out, list);
    // The list is rebuilt from the templates in memory, so the skipped X disappears with the next
    // save.
    EXPECT_EQ(out.Get("天气模板个数", "guid"), "B|A");
    EXPECT_EQ(out.SectionNames(), (std::vector<std::string>{"天气模板_B", "天气模板_A", "天气模板个数"}));
    EXPECT_EQ(out.Get("天气模板_B", "行数"), "3");
    EXPECT_EQ(out.Get("天气模板_B", "guid"), "B");
    // Empty lines are written as keys as well, so the stored lines match the count of 3.
    EXPECT_TRUE(out.Has("天气模板_B", "第2行"));
    EXPECT_EQ(out.Get("天气模板_B", "第2行", "missing"), "");
}

// Differs from the weather templates, where the listed guid wins: a notice template takes the guid
// key inside its section. L1 merely locates the section, and the template becomes OWN1.
TEST(TemplateStore, NoticeTemplateTakesTheGuidOfItsOwnSection)
{
    const ini::IniDocument doc = Doc("[公告模板个数]\r\nguid=L1|L2\r\n"
                                "[公告模板_L1]\r\n名称=公告一\r\n行数=2\r\nguid=OWN1\r\n第0行=<行间距>|15\r\n第1行=欢迎|15\r\n"
                                "[公告模板_L2]\r\n名称=公告二\r\n行数=0\r\n");
    NoticeTemplateList list;
    EXPECT_EQ(ReadNoticeTemplates(doc, list), 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].guid, "OWN1");
    EXPECT_EQ(list[0].lines, (std::vector<std::string>{"<行间距>|15", "欢迎|15"}));
    // Without a guid key of its own the template ends with an empty guid; the listed L2 is not
    // used instead.
    EXPECT_EQ(list[1].guid, "");
    EXPECT_TRUE(list[1].lines.empty());
}

// Its own guid with a '|' would split the guid list when saved, and the next load would
// find no section for either piece: the template keeps the listed guid and survives.
TEST(TemplateStore, NoticeTemplateWhoseOwnGuidHasABarKeepsTheListedOne)
{
    const ini::IniDocument doc = Doc("[公告模板个数]\r\nguid=L1|L2\r\n"
                                "[公告模板_L1]\r\n名称=公告一\r\n行数=1\r\nguid=A|B\r\n第0行=欢迎\r\n"
                                "[公告模板_L2]\r\n名称=公告二\r\n行数=0\r\nguid=OWN2\r\n");
    NoticeTemplateList list;
    ASSERT_EQ(ReadNoticeTemplates(doc, list), 2);
    EXPECT_EQ(list[0].guid, "L1");
    EXPECT_EQ(list[1].guid, "OWN2");

    // Saving and reading again shows that the guids chosen on load can be found: the list and the
    // section names are both built from them.
    ini::IniDocument saved;
    WriteNoticeTemplates(saved, list);
    NoticeTemplateList back;
    ASSERT_EQ(ReadNoticeTemplates(Doc(saved.ToBytes()), back), 2);
    EXPECT_EQ(back[0].guid, "L1");
    // The line has to survive as well, which shows that L1's section was found and not just its
    // guid.
    EXPECT_EQ(back[0].lines, std::vector<std::string>{"欢迎"});
    EXPECT_EQ(back[1].guid, "OWN2");
}

TEST(TemplateStore, EmptyListsWriteAnEmptyGuidValueAndReadBackEmpty)
{
    ini::IniDocument doc;
    WriteWeatherTemplates(doc, {});
    WriteNoticeTemplates(doc, {});
    // Has and the fallback "missing" together show that the key is present with an empty value.
    EXPECT_TRUE(doc.Has("天气模板个数", "guid"));
    EXPECT_EQ(doc.Get("天气模板个数", "guid", "missing"), "");
    EXPECT_EQ(doc.Get("公告模板个数", "guid", "missing"), "");
    WeatherTemplateList weather;
    NoticeTemplateList notices;
    // An empty list value must count as no templates, not as one template with an empty guid.
    EXPECT_EQ(ReadWeatherTemplates(doc, weather), 0);
    EXPECT_EQ(ReadNoticeTemplates(doc, notices), 0);
}

TEST(TemplateStore, NewTemplatesHaveFreshTwelveDigitGuids)
{
    const WeatherTemplate w1 = NewWeatherTemplate();
    const WeatherTemplate w2 = NewWeatherTemplate();
    const NoticeTemplate n = NewNoticeTemplate();
    // Both kinds of template use the same guid form. Digits and upper-case letters contain no '|',
    // so a new guid is one piece in the saved list.
    for (const std::string& guid : {w1.guid, w2.guid, n.guid}) {
        ASSERT_EQ(guid.size(), 12u);
        EXPECT_EQ(guid.find_first_not_of("0123456789ABCDEF"), std::string::npos) << guid;
    }
    EXPECT_NE(w1.guid, w2.guid);
}
