#pragma once
// What the theme actions need from the window that edits the configuration, handed to them
// by the global page: they sit below that window and know nothing of its messages.

#include <string>

namespace themes {

class ThemeHost {
public:
    // Every page stored into the record and the configuration, with only the edited
    // partition, written to `path`. False when it was not written; the host has then said
    // why if there was anything to say (a text that breaks its list), and the caller reports
    // the failure.
    virtual bool SaveSettingsTo(const std::string& path) = 0;
    // Every page shows the record again, after the import changed it.
    virtual void ReloadPages() = 0;

protected:
    ~ThemeHost() = default;
};

} // namespace themes
