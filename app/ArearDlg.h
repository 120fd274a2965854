#pragma once
// The partition editor: adds a partition, started from the display configuration of an
// existing one, or changes a partition's name and address range. It writes its result to
// desk.ini itself and ends with IDOK only when the write succeeded.
#include "framework/Dialog.h"
#include "storage/DeskSettings.h"

namespace app {

class CArearDlg : public fw::CDialog {
public:
    enum Mode { kAdd = 1, kModify = 2 };

    // `index` is the partition to modify, which must exist; -1 in add mode.
    CArearDlg(storage::DeskSettings& settings, int mode, int index);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool Adding() const { return m_mode == kAdd; }
    // True when no other partition has this name, letter case ignored.
    bool NameIsFree(const std::string& name) const;
    // The first other partition whose address range shares an address with start..end.
    const storage::DesktopConfig* OverlappingPartition(DWORD start, DWORD end) const;
    // Writes the record's sections and then the partition table; false when either failed.
    bool Save(const storage::DesktopConfig& record);
    // The name edit gets the focus, then the message.
    void RefuseName(const char* text, UINT icon);
    void Tell(const char* text, UINT icon);

    int m_mode;
    int m_index;
    storage::DeskSettings& m_settings;
};

} // namespace app
