#pragma once
// The vocabulary of a page's exchange function. A page lists each control with its field,
// in field order, once; the same list fills the controls when the page loads and reads
// them back when it stores:
//
//   void CTitleDlg::Exchange(editor::Exchange& x)
//   {
//       x.Position(kPosition, m_name->position);
//       x.CheckGroup(IDC_TITLE_SHOW_NAME, m_name->cafeNameStyle.visible, kNameGroup);
//       x.Colour(IDC_TITLE_NAME_COLOUR, IDC_TITLE_NAME_COLOUR_BUTTON, m_name->cafeNameStyle.colour);
//       ...
//   }
//
// While loading, the exchange also tells the page which controls are linked (a mode list
// to its edit, a colour button to its edit, a check box to the ids it governs), so that
// the page base serves their notifications.
#include "storage/ValueTypes.h"

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace editor {

class CPage;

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

// The page pattern's reading of a colour text: "#%2X%2X%2X", one component at a time, a
// component that does not parse counting as 0 (so "#FFF" is red 255, green 15, blue 0).
COLORREF PageColour(const std::string& text);

class Exchange {
public:
    // Store reads the controls back for a save; Copy does the same into a copy of the
    // record (the preview, the question whether anything changed), without what only a
    // save does.
    enum class Direction { Load, Store, Copy };

    Exchange(CPage& page, Direction direction) : m_page(page), m_direction(direction) {}

    bool Loading() const { return m_direction == Direction::Load; }
    bool Copying() const { return m_direction == Direction::Copy; }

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
    // A colour text in its edit, with the colour button that feeds it.
    void Colour(int editId, int buttonId, std::string& field);
    void Position(const PositionControls& ids, storage::ScreenPosition& field);
    // Two radio buttons for a two-valued field: `first` on exactly when the field is
    // `firstValue`; stored as `firstValue` or `otherValue`.
    void Radio(int first, int second, int& field, int firstValue, int otherValue);
    void Radio(int first, int second, std::string& field, const char* firstValue, const char* otherValue);
    // A drop-down list of fixed items, the field being the selected item's text; loading
    // selects the first item that begins with the field. With nothing selected the field
    // keeps its text.
    void Choice(int id, const std::vector<std::string>& items, std::string& field);
    // A drop-down list of picture names from a directory, the field being the selected name.
    void Picture(int id, const PictureSource& source, std::string& field);

private:
    // Loading: sets the pair. Storing: whether `first` is on.
    bool RadioPair(int first, int second, bool firstOn);

    CPage& m_page;
    Direction m_direction;
};

} // namespace editor
