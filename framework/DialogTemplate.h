#pragma once
// An extended dialog template (what a DIALOGEX resource compiles to), read into its items
// so that a dialog can be created from a copy with some of them taken out. Only the
// items are read apart; everything before them is kept as it was.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace fw {

struct TemplateItem {
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    // The class and the title as the template holds them: an ordinal (0xFFFF and a
    // number) or a string, each with its terminating zero.
    std::vector<WORD> windowClass;
    std::vector<WORD> title;
    std::vector<BYTE> creationData;

    // The class's name, also where the template gives a predefined class by its atom
    // (0x0080 "Button", 0x0081 "Edit", 0x0082 "Static", …).
    std::wstring ClassName() const;
    // The title's ordinal, such as a picture's resource id, or 0 when it is a text.
    WORD TitleOrdinal() const;
    // The title's text; empty when it is an ordinal.
    std::wstring TitleText() const;
};

struct DialogTemplate {
    // The template up to its first item; its item count is set when it is written.
    std::vector<BYTE> header;
    std::vector<TemplateItem> items;
};

// Reads an extended template; nothing when the bytes are not one or are cut short.
std::optional<DialogTemplate> ReadDialogTemplate(const void* bytes, size_t size);
// The template's bytes, DWORD-aligned as the dialog manager wants them.
std::vector<DWORD> WriteDialogTemplate(const DialogTemplate& dialog);

// The template `id` of `module`'s resources as they hold it, or null; its size in bytes
// goes to `size`.
const DLGTEMPLATE* FindDialogTemplate(HINSTANCE module, UINT id, size_t& size);
// The same template, read.
std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE module, UINT id);

} // namespace fw
