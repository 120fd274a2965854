#pragma once
// The vocabulary of a page's exchange function. A page lists each control with its field,
// in field order, once; the same list fills the controls when the page loads and reads
// them back when it stores:
//
//   void CTitleDlg::Exchange(editor::Exchange& x)
//   {
//       x.Position(kPosition, m_name->position);
//       x.CheckGroup(IDC_TITLE_SHOW_NAME, m_name->cafeNameStyle.visible, kNameGroup);
//       x.Colour(IDC_TITLE_NAME_COLOUR, IDC_TITLE_NAME_COLOUR_BUTTON, m_name->cafeNameStyle.colour, "...");
//       ...
//   }
//
// While loading, the exchange records the links between controls (a mode list to its
// edit, a colour button to its edit, a check box to the ids it governs), the texts that
// are checked on save, and what each list and date showed; the page keeps that record
// and serves the links' notifications.
//
// An untouched window stores exactly what it loaded. A list or date picker that still
// shows what loading put there leaves its field as it was, whatever the field held: a
// picture whose file is missing, a count or choice the list cannot show, a date in
// another form.
#include "editor/pagekit/colour/ColorPicker.h"
#include "storage/ValueTypes.h"

#include <windows.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace editor {

// The ids of a position: the X edit with its mode list, the Y edit with its mode list.
// `withAutoFollow` adds "自动跟随" to both lists.
struct PositionControls {
    int xEdit;
    int xModes;
    int yEdit;
    int yModes;
    bool withAutoFollow;
};

// A picture list: its directory under the program directory and the prefix its names
// must begin with ("" for all). With `subDirectories` the list holds the directory's
// sub-directories (names without a '.') instead of its pictures.
struct PictureSource {
    const char* directory;
    const char* prefix;
    bool subDirectories = false;
};

// An item of a keyed list: what the field stores and what the list shows.
struct KeyedItem {
    std::string key;
    std::string text;
};

// The page pattern's reading of a colour text: "#%2X%2X%2X", one component at a time, a
// component that does not parse counting as 0 (so "#FFF" is red 255, green 15, blue 0).
COLORREF PageColour(const std::string& text);
// A colour as every reader takes it: "#" and six hexadecimal digits, either case.
bool IsWholeColour(const std::string& text);

// The list entry for a stored picture whose file is not in the list's folder.
std::string MissingPictureItem(const std::string& name);

// A part of a page that loads and stores itself (the template list). `quietly` stores into
// a copy, without what only a save does.
class ExchangedPart {
public:
    virtual void Load() = 0;
    virtual void Store(bool quietly) = 0;

protected:
    ~ExchangedPart() = default;
};

// A check box that enables the controls it governs while it is ticked (or, with
// `enabledWhenClear`, while it is not).
struct EnableGroup {
    int checkId;
    std::vector<int> governed;
    bool enabledWhenClear;
};

struct ModeListLink {
    int listId;
    int editId;
};

// An edit whose text is checked on save, and the field's name for the message.
struct CheckedEdit {
    int editId;
    std::string fieldName;
};

// What a list showed when it was loaded (the selected index, -1 for none, and its text)
// for the field's value then.
struct ListShown {
    int listId;
    int selection;
    std::string text;
    std::string field;
};

// The day a date picker showed for the field's value when it was loaded.
struct DateShown {
    int pickerId;
    SYSTEMTIME day;
    std::string field;
};

// What loading recorded; the page reads it.
struct ExchangeLinks {
    std::vector<EnableGroup> groups;
    std::map<int, int> colourEdits; // colour button id -> its edit
    std::vector<ModeListLink> modeLists;
    std::vector<CheckedEdit> joinedTexts;
    std::vector<CheckedEdit> colourTexts;
    std::vector<ListShown> lists;
    std::vector<DateShown> dates;
};

// The colour buttons of one page, each bound to its control when first used.
class ColourButtons {
public:
    CColorPicker& At(HWND page, int buttonId);

private:
    std::map<int, std::unique_ptr<CColorPicker>> m_pickers;
};

class Exchange {
public:
    // Loading `page`: fills the controls from the fields and records the links.
    Exchange(HWND page, ColourButtons& buttons);
    // Storing `page`: reads the controls back, holding them against what `loaded`
    // recorded. With `copying`, into a copy of the record (the preview, the question
    // whether anything changed), without what only a save does.
    Exchange(HWND page, ColourButtons& buttons, const ExchangeLinks& loaded, bool copying);

    bool Loading() const { return m_loaded == nullptr; }
    bool Copying() const { return m_copying; }
    // What loading recorded.
    const ExchangeLinks& Links() const { return m_links; }

    void Check(int id, bool& field);
    // A check box that enables the controls it governs while it is ticked (or, with
    // `enabledWhenClear`, while it is not) and greys them otherwise. A group may govern
    // another group's check box and controls: those are enabled while both groups allow.
    void CheckGroup(int id, bool& field, std::initializer_list<int> governed, bool enabledWhenClear = false);
    void Text(int id, std::string& field);
    // A text stored inside a '|'-joined value: on save a '|' in it is refused, and
    // `fieldName` names it in the message.
    void JoinedText(int id, std::string& field, const char* fieldName);
    // A decimal number: shown with "%d", stored as the value of its leading digits.
    void Number(int id, int& field);
    // A colour text in its edit, with the colour button that feeds it; on save a text
    // that is not a whole colour is refused, and `fieldName` names it in the message.
    void Colour(int editId, int buttonId, std::string& field, const char* fieldName);
    void Position(const PositionControls& ids, storage::ScreenPosition& field);
    // Two radio buttons for a two-valued field: `first` on exactly when the field is
    // `firstValue`; stored as `firstValue` or `otherValue`.
    void Radio(int first, int second, int& field, int firstValue, int otherValue);
    void Radio(int first, int second, std::string& field, const char* firstValue, const char* otherValue);
    // A drop-down list of fixed items, the field being the selected item's text; loading
    // selects the item equal to the field, else the first that begins with it.
    void Choice(int id, const std::vector<std::string>& items, std::string& field);
    // A drop-down list of picture names from a directory, the field being the selected
    // name; chosen as Choice chooses. A stored name that matches no picture is shown as
    // an entry of its own that says so.
    void Picture(int id, const PictureSource& source, std::string& field);
    // A drop-down list showing the items' texts, the field being the selected item's key.
    void KeyedList(int id, const std::vector<KeyedItem>& items, std::string& field);
    // A drop-down list of the numbers 1 to `last`, the field being the selected number.
    void Count(int id, int last, int& field);
    // A drop-down list with an edit of its own: the items (asked for when loading only)
    // are offered, the field is the edit's text whether it is one of them or not.
    void FilledList(int id, std::vector<std::string> (*items)(), std::string& field);
    // A date picker, the field the date in desk.ini's form ("2011年7月6日"); a text in
    // another form stays until the picker is moved off the day it showed for it.
    void Date(int id, std::string& field);
    // A part that loads and stores itself where it stands in the list.
    void Templates(ExchangedPart& part);

private:
    // Loading: sets the pair. Storing: whether `first` is on.
    bool RadioPair(int first, int second, bool firstOn);
    // Loading: fills the list with `texts`.
    void FillList(int id, const std::vector<std::string>& texts) const;
    // Loading: records what the list shows for the field's value `field`.
    void RecordList(int id, const std::string& field);
    // Storing: what loading recorded for the list while it still shows what loading put
    // there, else nullptr.
    const ListShown* UnchangedList(int id) const;

    HWND m_page;
    ColourButtons& m_buttons;
    const ExchangeLinks* m_loaded;
    bool m_copying = false;
    ExchangeLinks m_links;
};

} // namespace editor
