#include "editor/pagekit/Exchange.h"

#include "editor/pagekit/DateText.h"
#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/Edit.h"
#include "program/ProgramFiles.h"
#include "system/FileUtils.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace editor {

namespace {
const char* const kHorizontalModes[] = {"特殊选项", "水平居中", "自动跟随"};
const char* const kVerticalModes[] = {"特殊选项", "上下居中", "自动跟随"};
const char kMissingMark[] = "（文件缺失）";

std::string PositionText(int mode, const std::string& text)
{
    if (mode == storage::kOffset)
        return text;
    return mode == storage::kCentred ? "X" : "Z";
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int IndexOf(const std::vector<std::string>& texts, const std::string& text)
{
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

// The item equal to `field`, else the first that begins with it as the list box's
// select-string rule finds it (letter case ignored), else -1.
int ChoiceFor(HWND list, const std::vector<std::string>& texts, const std::string& field)
{
    const int exact = IndexOf(texts, field);
    if (exact >= 0)
        return exact;
    const LRESULT prefix = SendMessageA(list, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(field.c_str()));
    return prefix == CB_ERR ? -1 : static_cast<int>(prefix);
}
} // namespace

COLORREF PageColour(const std::string& text)
{
    unsigned red = 0, green = 0, blue = 0;
    std::sscanf(text.c_str(), "#%2X%2X%2X", &red, &green, &blue);
    return RGB(red, green, blue);
}

bool IsWholeColour(const std::string& text)
{
    return text.size() == 7 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), IsHexDigit);
}

std::string MissingPictureItem(const std::string& name)
{
    return name + kMissingMark;
}

CColorPicker& ColourButtons::At(HWND page, int buttonId)
{
    std::unique_ptr<CColorPicker>& picker = m_pickers[buttonId];
    if (!picker) {
        picker = std::make_unique<CColorPicker>();
        picker->SubclassDlgItem(buttonId, page);
    }
    return *picker;
}

Exchange::Exchange(HWND page, ColourButtons& buttons) : m_page(page), m_buttons(buttons), m_loaded(nullptr) {}

Exchange::Exchange(HWND page, ColourButtons& buttons, const ExchangeLinks& loaded, bool copying)
    : m_page(page), m_buttons(buttons), m_loaded(&loaded), m_copying(copying)
{
}

void Exchange::Check(int id, bool& field)
{
    const fw::CheckBox box(m_page, id);
    if (Loading())
        box.SetChecked(field);
    else
        field = box.Checked();
}

void Exchange::CheckGroup(int id, bool& field, std::initializer_list<int> governed, bool enabledWhenClear)
{
    Check(id, field);
    if (Loading())
        m_links.groups.push_back({id, governed, enabledWhenClear});
}

void Exchange::Text(int id, std::string& field)
{
    const fw::Edit edit(m_page, id);
    if (Loading())
        edit.SetText(field);
    else
        field = edit.Text();
}

void Exchange::JoinedText(int id, std::string& field, const char* fieldName)
{
    Text(id, field);
    if (Loading())
        m_links.joinedTexts.push_back({id, fieldName});
}

void Exchange::Number(int id, int& field)
{
    const fw::Edit edit(m_page, id);
    if (Loading())
        edit.SetNumber(field);
    else
        field = edit.Number();
}

// The edit shows the stored text as it is; the button only shows its colour.
void Exchange::Colour(int editId, int buttonId, std::string& field, const char* fieldName)
{
    Text(editId, field);
    if (!Loading())
        return;
    m_links.colourEdits[buttonId] = editId;
    m_links.colourTexts.push_back({editId, fieldName});
    m_buttons.At(m_page, buttonId).ShowColour(PageColour(field));
}

void Exchange::Position(const PositionControls& ids, storage::ScreenPosition& field)
{
    const int modeCount = ids.withAutoFollow ? 3 : 2;
    auto one = [&](int editId, int listId, const char* const* modeTexts, int& mode, std::string& text) {
        const fw::ComboBox modes(m_page, listId);
        const fw::Edit edit(m_page, editId);
        if (Loading()) {
            modes.Clear();
            for (int i = 0; i < modeCount; ++i)
                modes.Add(modeTexts[i]);
            // A mode the list does not hold (3 on a two-item list) leaves no selection.
            modes.Select(mode - 1);
            edit.SetText(PositionText(mode, text));
            m_links.modeLists.push_back({listId, editId});
        } else {
            mode = modes.Selection() + 1;
            text = edit.Text();
        }
    };
    one(ids.xEdit, ids.xModes, kHorizontalModes, field.xMode, field.xText);
    one(ids.yEdit, ids.yModes, kVerticalModes, field.yMode, field.yText);
}

bool Exchange::RadioPair(int first, int second, bool firstOn)
{
    const fw::CheckBox firstButton(m_page, first);
    if (!Loading())
        return firstButton.Checked();
    firstButton.SetChecked(firstOn);
    fw::CheckBox(m_page, second).SetChecked(!firstOn);
    return firstOn;
}

void Exchange::Radio(int first, int second, int& field, int firstValue, int otherValue)
{
    const bool firstOn = RadioPair(first, second, field == firstValue);
    if (!Loading())
        field = firstOn ? firstValue : otherValue;
}

void Exchange::Radio(int first, int second, std::string& field, const char* firstValue, const char* otherValue)
{
    const bool firstOn = RadioPair(first, second, field == firstValue);
    if (!Loading())
        field = firstOn ? firstValue : otherValue;
}

void Exchange::FillList(int id, const std::vector<std::string>& texts) const
{
    const fw::ComboBox list(m_page, id);
    list.Clear();
    list.AddAll(texts);
}

void Exchange::RecordList(int id, const std::string& field)
{
    const fw::ComboBox list(m_page, id);
    m_links.lists.push_back({id, list.Selection(), list.SelectionText(), field});
}

const ListShown* Exchange::UnchangedList(int id) const
{
    const fw::ComboBox list(m_page, id);
    const int selection = list.Selection();
    for (const ListShown& shown : m_loaded->lists) {
        if (shown.listId == id && shown.selection == selection &&
            (selection < 0 || shown.text == list.ItemText(selection)))
            return &shown;
    }
    return nullptr;
}

void Exchange::Choice(int id, const std::vector<std::string>& items, std::string& field)
{
    const fw::ComboBox list(m_page, id);
    if (Loading()) {
        FillList(id, items);
        list.Select(ChoiceFor(list.Handle(), items, field));
        RecordList(id, field);
    } else if (const ListShown* shown = UnchangedList(id)) {
        field = shown->field;
    } else if (list.Selection() >= 0) {
        field = list.SelectionText();
    }
}

void Exchange::Picture(int id, const PictureSource& source, std::string& field)
{
    if (!Loading()) {
        Choice(id, {}, field);
        return;
    }
    std::vector<std::string> names;
    sys::ListNames(program::ProgramPath(source.directory), source.prefix, names, source.subDirectories);
    const fw::ComboBox list(m_page, id);
    FillList(id, names);
    list.Select(ChoiceFor(list.Handle(), names, field));
    if (list.Selection() < 0 && !field.empty())
        list.Select(list.Add(MissingPictureItem(field)));
    RecordList(id, field);
}

void Exchange::KeyedList(int id, const std::vector<KeyedItem>& items, std::string& field)
{
    const fw::ComboBox list(m_page, id);
    if (Loading()) {
        std::vector<std::string> texts;
        int selection = -1;
        for (const KeyedItem& item : items) {
            if (item.key == field && selection < 0)
                selection = static_cast<int>(texts.size());
            texts.push_back(item.text);
        }
        FillList(id, texts);
        list.Select(selection);
        RecordList(id, field);
        return;
    }
    const int selection = list.Selection();
    if (const ListShown* shown = UnchangedList(id))
        field = shown->field;
    else if (selection >= 0 && selection < static_cast<int>(items.size()) &&
             items[selection].text == list.ItemText(selection))
        field = items[selection].key;
}

void Exchange::Count(int id, int last, int& field)
{
    const fw::ComboBox list(m_page, id);
    if (Loading()) {
        std::vector<std::string> numbers;
        for (int n = 1; n <= last; ++n)
            numbers.push_back(std::to_string(n));
        FillList(id, numbers);
        list.Select(field >= 1 && field <= last ? field - 1 : -1);
        RecordList(id, std::to_string(field));
        return;
    }
    if (const ListShown* shown = UnchangedList(id))
        field = std::stoi(shown->field);
    else if (list.Selection() >= 0)
        field = list.Selection() + 1;
}

void Exchange::FilledList(int id, std::vector<std::string> (*items)(), std::string& field)
{
    if (Loading())
        FillList(id, items());
    Text(id, field);
}

void Exchange::Date(int id, std::string& field)
{
    HWND picker = GetDlgItem(m_page, id);
    if (Loading()) {
        const SYSTEMTIME day = DateShownFor(field);
        DateTime_SetSystemtime(picker, GDT_VALID, &day);
        m_links.dates.push_back({id, day, field});
        return;
    }
    SYSTEMTIME now = {};
    const bool valid = DateTime_GetSystemtime(picker, &now) == GDT_VALID;
    for (const DateShown& shown : m_loaded->dates) {
        if (shown.pickerId == id && (!valid || SameDay(shown.day, now))) {
            field = shown.field;
            return;
        }
    }
    if (valid)
        field = DateText(now);
}

void Exchange::Templates(ExchangedPart& part)
{
    if (Loading())
        part.Load();
    else
        part.Store(Copying());
}

} // namespace editor
