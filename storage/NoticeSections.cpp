#include "storage/DisplaySections.h"

#include "storage/SectionValues.h"

namespace storage {

namespace {

const char* const kNoticeSection = "公告配置";
const char* const kVisibleKey = "显示公告";
const char* const kTemplateKey = "公告模板";
const char* const kAlignmentKey = "对齐方式";
const char* const kStyleKey = "样式";
const char* const kTitleKey = "标题名称";
const char* const kTitleBackgroundKey = "标题背景";
const char* const kBodyBackgroundKey = "正文背景";
const char* const kDividerKey = "分割线";
const char* const kNewTagKey = "显示NEW标签";

} // namespace

void ReadNoticeSection(const ini::IniDocument& doc, const std::string& partition, NoticeSettings& notice)
{
    const std::string s = SectionName(kNoticeSection, partition);
    notice.visible = ReadSwitch(doc, s, kVisibleKey);
    notice.showNewTag = ReadSwitch(doc, s, kNewTagKey);
    ReadPosition(doc, s, notice.position);
    notice.templateGuid = doc.Get(s, kTemplateKey, "");
    notice.alignment = ReadInt(doc, s, kAlignmentKey);
    // colour | size | shadow
    std::vector<std::string> p;
    if (ReadList(doc, s, kStyleKey, 3, p)) {
        notice.colour = p[0];
        notice.size = ToInt(p[1]);
        notice.shadow = FlagPart(p[2], kShadowWord);
    }
    // visible | title text | colour | size | shadow | bold
    if (ReadList(doc, s, kTitleKey, 6, p)) {
        notice.titleStyle.visible = FlagPart(p[0], kOnWord);
        notice.titleText = p[1];
        notice.titleStyle.colour = p[2];
        notice.titleStyle.size = ToInt(p[3]);
        notice.titleStyle.shadow = FlagPart(p[4], kShadowWord);
        notice.titleStyle.bold = FlagPart(p[5], kBoldWord);
    }
    notice.titleBackground = doc.Get(s, kTitleBackgroundKey, "");
    notice.bodyBackground = doc.Get(s, kBodyBackgroundKey, "");
    notice.divider = doc.Get(s, kDividerKey, "");
}

void WriteNoticeSection(ini::IniDocument& doc, const std::string& partition, const NoticeSettings& notice)
{
    const std::string s = SectionName(kNoticeSection, partition);
    const TextStyle& title = notice.titleStyle;
    doc.Set(s, kVisibleKey, SwitchText(notice.visible));
    doc.Set(s, kPositionKey, PositionText(notice.position));
    doc.Set(s, kTemplateKey, notice.templateGuid);
    doc.Set(s, kAlignmentKey, IntText(notice.alignment));
    doc.Set(s, kStyleKey, JoinList({notice.colour, IntText(notice.size), FlagText(notice.shadow, kShadowWord)}));
    doc.Set(s, kTitleKey,
            JoinList({FlagText(title.visible, kOnWord), notice.titleText, title.colour, IntText(title.size),
                      FlagText(title.shadow, kShadowWord), FlagText(title.bold, kBoldWord)}));
    doc.Set(s, kTitleBackgroundKey, notice.titleBackground);
    doc.Set(s, kBodyBackgroundKey, notice.bodyBackground);
    doc.Set(s, kDividerKey, notice.divider);
    doc.Set(s, kNewTagKey, SwitchText(notice.showNewTag));
}

} // namespace storage
