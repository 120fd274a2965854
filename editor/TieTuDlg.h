#pragma once
// The page "贴图插图": the holiday sticker with its picture, place and dates, and the
// pictures laid over the wallpaper.
#include "editor/pagekit/Page.h"
#include "storage/DisplaySettings.h"

#include <string>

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
    // A date picker, the stored text it was loaded with and the day it showed for it: the
    // text is written anew only when the operator has moved the picker off that day, so a
    // text in another form stays as it is.
    struct DatePicker {
        int id;
        std::string text;
        SYSTEMTIME shown;
    };
    void ExchangeDate(const Exchange& x, DatePicker& picker, std::string& field);
    void ExchangePicture(const Exchange& x);

    void OnAutomaticPicture();
    void OnChoosePicture();

    storage::StickerSettings* m_sticker = nullptr;
    storage::IllustrationSettings* m_illustration = nullptr;
    DatePicker m_start;
    DatePicker m_end;
};

} // namespace editor
