#pragma once
// The page "公告栏目": the notice board's place, pictures and title line, and the notice
// templates, whose chosen one gives the board its lines.
#include "editor/TemplateChooser.h"
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

// The body alignment as stored.
enum NoticeAlignment { kNoticeCentred = 0, kNoticeLeft = 1 };

class CNoticeDlg : public CPage {
public:
    CNoticeDlg();

    void Bind(storage::NoticeSettings& settings, storage::NoticeTemplateList& templates);
    bool IsBound() const override { return m_settings != nullptr; }

protected:
    void DoExchange(Exchange& x) override;
    const fw::MessageMap& Messages() const override;

private:
    void OnTemplateChosen() { m_templates.OnChosen(); }
    void OnNewTemplate() { m_templates.OnNew(); }
    void OnDeleteTemplate() { m_templates.OnDelete(); }

    storage::NoticeSettings* m_settings = nullptr;
    TemplateChooser<storage::NoticeTemplate> m_templates;
};

} // namespace editor
