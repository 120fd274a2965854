#pragma once
// The page "图标功能" of the configuration window: the partition's icon effect, icon
// arrangement and desktop sync settings, and the commands that make, rebuild and delete
// the program-wide coordinate indexes (captured from this PC's desktop) and sync
// directories (copies of this PC's desktop folder).
#include "editor/pagekit/Page.h"
#include "resources/ResourceIds.h"
#include "storage/DeskSettings.h"
#include "storage/DisplaySettings.h"
#include "storage/IconData.h"

#include <string>

namespace icons {

class CTuBiaoDlg : public editor::CPage {
public:
    CTuBiaoDlg();

    // `layouts` and `syncDirectories` are the program-wide lists the configuration window
    // saves; the layout commands save through that window. `partitionName` is the base of
    // the proposed names.
    void Bind(storage::IconSettings& settings, storage::IconLayoutTable& layouts,
              storage::SyncDirectoryList& syncDirectories, HWND configWindow, const std::string& partitionName);
    // The configuration list, whose partitions stop naming a layout that is deleted.
    void BindPartitions(storage::PartitionTable& partitions) { m_partitions = &partitions; }
    bool IsBound() const override { return m_settings && m_layouts && m_syncDirectories; }

protected:
    void DoExchange(editor::Exchange& x) override;
    void AfterLoad() override;
    // 1007 is enabled while the effect is on and the picture is not "随机".
    void ApplyPageRule() override;
    const fw::MessageMap& Messages() const override;

private:
    // The layout the list shows chosen: the list holds the table in its order, filled
    // anew whenever the table changes.
    storage::IconLayoutTable::iterator ChosenLayout();
    std::string SelectedSyncDirectory() const;
    // The page's boxes, owned by the page.
    int Ask(const char* text) const;
    void Say(const char* text, UINT icon) const;
    // A name the operator typed that is taken already is refused with a message owned by
    // the configuration window.
    bool RefuseTakenName(const std::string& name, int listId) const;
    // A sync directory name that is no plain directory name is refused with a message.
    bool RefuseUnusableName(const std::string& name) const;
    // After a capture: the count of icons in `done` (a format with %d), or a warning for none.
    void SayRecorded(const char* done, int count) const;
    // After a new item: `checkId` ticked (the enable rules follow the handler).
    void SwitchOn(int checkId);

    void OnSizePreset();
    void OnRandomPicture();
    void OnChoosePicture();

    void OnNewLayout();
    void OnRebuildLayout();
    void OnDeleteLayout();
    void OnNewSyncDirectory();
    void OnRebuildSyncDirectory();
    void OnDeleteSyncDirectory();

    storage::IconSettings* m_settings = nullptr;
    storage::IconLayoutTable* m_layouts = nullptr;
    storage::SyncDirectoryList* m_syncDirectories = nullptr;
    storage::PartitionTable* m_partitions = nullptr;
    HWND m_configWindow = nullptr;
    std::string m_partitionName;
};

} // namespace icons
