#include "framework/PaintedLabels.h"

namespace fw {

namespace {

bool HasNoId(DWORD id)
{
    // -1, as a double word or as the word older resource compilers write.
    return id == 0xFFFFFFFF || id == 0xFFFF;
}

// The styles a label may have and still be drawn as the control draws it.
bool IsPlainLabel(const TemplateItem& item)
{
    if (lstrcmpiW(item.ClassName().c_str(), L"Static") != 0 || !HasNoId(item.id) || item.exStyle != 0)
        return false;
    constexpr DWORD kWindowBits = WS_CHILD | WS_VISIBLE | WS_GROUP;
    if ((item.style & WS_VISIBLE) == 0)
        return false;
    const DWORD type = item.style & SS_TYPEMASK;
    const DWORD rest = item.style & ~(kWindowBits | SS_TYPEMASK);
    if (type == SS_BITMAP)
        return rest == SS_REALSIZECONTROL && item.TitleOrdinal() != 0;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT)
        return false;
    if (rest != 0 && rest != SS_NOPREFIX)
        return false;
    // A mnemonic moves the focus to the control after the label, which only a window does.
    return item.TitleOrdinal() == 0 && ((rest & SS_NOPREFIX) || item.TitleText().find(L'&') == std::wstring::npos);
}

UINT TextFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS | DT_WORDBREAK;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format |= DT_CENTER;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT;
        break;
    default:
        format |= DT_LEFT;
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    return format;
}

} // namespace

PaintedLabels::~PaintedLabels()
{
    for (HBITMAP picture : pictures_)
        if (picture)
            DeleteObject(picture);
}

void PaintedLabels::TakeFrom(DialogTemplate& dialog)
{
    std::vector<TemplateItem> kept;
    bool groupStarts = false;
    for (TemplateItem& item : dialog.items) {
        if (IsPlainLabel(item)) {
            groupStarts = groupStarts || (item.style & WS_GROUP);
            PaintedLabel label;
            label.text = item.TitleText();
            label.picture = item.TitleOrdinal();
            label.style = item.style;
            label.units = {item.x, item.y, item.x + item.cx, item.y + item.cy};
            labels_.push_back(std::move(label));
            continue;
        }
        if (groupStarts)
            item.style |= WS_GROUP;
        groupStarts = false;
        kept.push_back(std::move(item));
    }
    dialog.items = std::move(kept);
    pictures_.assign(labels_.size(), nullptr);
}

RECT PaintedLabels::Place(HWND dialog, const PaintedLabel& label)
{
    RECT place = label.units;
    MapDialogRect(dialog, &place);
    return place;
}

HBITMAP PaintedLabels::Picture(size_t index) const
{
    if (!pictures_[index] && labels_[index].picture)
        pictures_[index] = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr),
                                                           MAKEINTRESOURCEA(labels_[index].picture), IMAGE_BITMAP, 0,
                                                           0, LR_DEFAULTCOLOR));
    return pictures_[index];
}

void PaintedLabels::Paint(HWND dialog, HDC dc) const
{
    if (labels_.empty())
        return;
    const int saved = SaveDC(dc);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    for (size_t i = 0; i < labels_.size(); ++i) {
        const PaintedLabel& label = labels_[i];
        RECT place = Place(dialog, label);
        if (!RectVisible(dc, &place))
            continue;
        if (!label.picture) {
            DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &place, TextFormat(label.style));
            continue;
        }
        HBITMAP picture = Picture(i);
        BITMAP size = {};
        if (!picture || !GetObjectA(picture, sizeof size, &size))
            continue;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture);
        StretchBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, source, 0, 0,
                   size.bmWidth, size.bmHeight, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    RestoreDC(dc, saved);
}

} // namespace fw
