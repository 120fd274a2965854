#include "storage/Templates.h"

#include "storage/GuidText.h"

namespace storage {

WeatherTemplate NewWeatherTemplate()
{
    WeatherTemplate t;
    t.name = "默认区域";
    t.guid = NewGuidText();
    t.lines = {
        "第一行=$city|#F6F735|22|B",
        "第二行=$tq1 $feng1|#FFFFFF|16|B",
        "第三行=$YY年$MM月|#FFFFFF|22|B",
        "第四行=$DD|#FFFFFF|28|B",
        "第五行=星期$W|#FFFFFF|14",
        "第六行=$year|#FFFFFF|14",
        "第七行=$nuli $hday|#FFFFFF|15",
        "第八行=今天|#FFFFFF|12|B",
        "第九行=$temp1|#FFFFFF|12",
        "第十行=明天|#FFFFFF|12|B",
        "第十一行=$temp2|#FFFFFF|12",
        "第十二行=后天|#FFFFFF|12|B",
        "第十三行=$temp3|#FFFFFF|12",
    };
    return t;
}

NoticeTemplate NewNoticeTemplate()
{
    NoticeTemplate t;
    t.name = "默认公告";
    t.guid = NewGuidText();
    t.lines = {
        "<行间距>|15",
        "会员卡充30元送XX元|#FFFFFF|18",
        "<行间距>|10",
        "会员卡充50元送XX元|#FFFFFF|18",
        "<行间距>|10",
        "会员卡充100元送XX元|#FFFFFF|18",
        "<分割线>|30",
        "本网吧出售各种游戏点卡等服务|15",
    };
    for (const char* rule : {"请自行妥善保管好您的贵重物品|15", "如有遗失,本网吧概不负责|15",
                             "维护公共卫生，爱护公共物品|15", "损坏本网吧物品照价赔偿|15",
                             "请勿浏览或下载包含色情、反动|15", "暴力、迷信内容的网站或文件|15"}) {
        t.lines.push_back("<行间距>|8");
        t.lines.push_back(rule);
    }
    t.lines.insert(t.lines.end(), {
        "<行间距>|8",
        "澜岳桌面用户交流群：请到官方网站查看群号|15",
        "<行间距>|8",
        "澜岳桌面官方网站：在浏览器中搜索“澜岳桌面”|15",
        "<行间距>|28",
    });
    return t;
}

} // namespace storage
