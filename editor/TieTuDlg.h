#pragma once
// The page "贴图插图": the holiday sticker with its picture, place and dates, and the
// pictures laid over the wallpaper.
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

namespace editor {

class CTieTuDlg : public CPage {
public:
    CTieTuDlg();

    void Bind(storage::StickerSettings& sticker, storage::IllustrationSettings& illustration)
    {
        m_sticker = &sticker;
        m_illustration = &illustration;
    }
    bool IsBound() const override { return m_sticker && m_illustration; }

protected:
    BOOL OnInitDialog() override;
    void DoExchange(Exchange& x) override;
    const fw::MessageMap& Messages() const override;

private:
    void ExchangePicture(const Exchange& x);

    void OnAutomaticPicture();
    void OnChoosePicture();

    storage::StickerSettings* m_sticker = nullptr;
    storage::IllustrationSettings* m_illustration = nullptr;
};

} // namespace editor
