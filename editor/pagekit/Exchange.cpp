#include "editor/pagekit/Exchange.h"

#include "editor/pagekit/Page.h"
#include "framework/CheckBox.h"
#include "framework/ComboBox.h"
#include "framework/Edit.h"
#include "program/ProgramFiles.h"
#include "system/FileUtils.h"

#include <cstdio>

namespace editor {

namespace {
const char* const kHorizontalModes[] = {"特殊选项", "水平居中", "自动跟随"};
const char* const kVerticalModes[] = {"特殊选项", "上下居中", "自动跟随"};

std::string PositionText(int mode, const std::string& text)
{
    if (mode == storage::kOffset)
        return text;
    return mode == storage::kCentred ? "X" : "Z";
}
} // namespace

COLORREF PageColour(const std::string& text)
{
    unsigned red = 0, green = 0, blue = 0;
    std::sscanf(text.c_str(), "#%2X%2X%2X", &red, &green, &blue);
    return RGB(red, green, blue);
}

void Exchange::Check(int id, bool& field)
{
    const fw::CheckBox box(m_page.m_hWnd, id);
    if (Loading())
        box.SetChecked(field);
    else
        field = box.Checked();
}

void Exchange::CheckGroup(int id, bool& field, std::initializer_list<int> governed, bool enabledWhenClear)
{
    Check(id, field);
    if (Loading())
        m_page.m_groups.push_back({id, governed, enabledWhenClear});
}

void Exchange::Text(int id, std::string& field)
{
    const fw::Edit edit(m_page.m_hWnd, id);
    if (Loading())
        edit.SetText(field);
    else
        field = edit.Text();
}

void Exchange::JoinedText(int id, std::string& field, const char* fieldName)
{
    Text(id, field);
    if (Loading())
        m_page.m_joinedTexts.push_back({id, fieldName});
}

void Exchange::Number(int id, int& field)
{
    const fw::Edit edit(m_page.m_hWnd, id);
    if (Loading())
        edit.SetNumber(field);
    else
        field = edit.Number();
}

void Exchange::Colour(int editId, int buttonId, std::string& field)
{
    Text(editId, field);
    if (!Loading())
        return;
    m_page.m_colourEdits[buttonId] = editId;
    m_page.Picker(buttonId).SetColour(PageColour(field));
}

void Exchange::Position(const PositionControls& ids, storage::ScreenPosition& field)
{
    const int modeCount = ids.withAutoFollow ? 3 : 2;
    auto one = [&](int editId, int listId, const char* const* modeTexts, int& mode, std::string& text) {
        const fw::ComboBox modes(m_page.m_hWnd, listId);
        const fw::Edit edit(m_page.m_hWnd, editId);
        if (Loading()) {
            modes.Clear();
            for (int i = 0; i < modeCount; ++i)
                modes.Add(modeTexts[i]);
            // A mode the list does not hold (3 on a two-item list) leaves no selection.
            modes.Select(mode - 1);
            edit.SetText(PositionText(mode, text));
            m_page.m_modeLists.push_back({listId, editId});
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
    const fw::CheckBox firstButton(m_page.m_hWnd, first);
    if (!Loading())
        return firstButton.Checked();
    firstButton.SetChecked(firstOn);
    fw::CheckBox(m_page.m_hWnd, second).SetChecked(!firstOn);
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

void Exchange::Choice(int id, const std::vector<std::string>& items, std::string& field)
{
    const fw::ComboBox list(m_page.m_hWnd, id);
    if (Loading()) {
        list.Clear();
        list.AddAll(items);
        list.SelectPrefix(field);
    } else if (list.Selection() >= 0) {
        field = list.SelectionText();
    }
}

void Exchange::Picture(int id, const PictureSource& source, std::string& field)
{
    if (Loading()) {
        std::vector<std::string> names;
        sys::ListNames(program::ProgramPath(source.directory), source.prefix, names, source.subDirectories);
        Choice(id, names, field);
    } else {
        field = fw::ComboBox(m_page.m_hWnd, id).SelectionText();
    }
}

} // namespace editor
