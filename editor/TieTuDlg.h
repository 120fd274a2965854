#pragma once
// The page "贴图插图" of the configuration window. Its controls are still to come: until
// then it is its template's empty child dialog, bound to its part of the record.
#include "editor/pagekit/Page.h"
#include "resources/ResourceIds.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CTieTuDlg : public CPage {
public:
    CTieTuDlg() : CPage(IDD_STICKER_PAGE, KeyRule::Default) {}

    void Bind(storage::StickerSettings& sticker, storage::IllustrationSettings& illustration)
    {
        m_sticker = &sticker;
        m_illustration = &illustration;
    }
    bool IsBound() const override { return m_sticker && m_illustration; }

protected:
    void DoExchange(Exchange&) override {}

private:
    storage::StickerSettings* m_sticker = nullptr;
    storage::IllustrationSettings* m_illustration = nullptr;
};

} // namespace editor
