#pragma once
// The page "图标功能" of the configuration window: the partition's icon effect, icon
// arrangement and desktop sync settings, and the commands that make, rebuild and delete
// the program-wide coordinate indexes (captured from this PC's desktop) and sync
// directories (copies of this PC's desktop folder).
#include "editor/pagekit/Page.h"
#include "resources/ResourceIds.h"
#include "storage/DisplaySettings.h"
#include "storage/IconData.h"

#include <string>
#include <vector>

namespace icons {

class CTuBiaoDlg : public editor::CPage {
public:
    CTuBiaoDlg();

    // `layouts` and `syncDirectories` are the program-wide lists the configuration window
    // saves; the layout commands save through that window. `partitionName` is the base of
    // the proposed names.
    void Bind(storage::IconSettings& settings, storage::IconLayoutTable& layouts,
              storage::SyncDirectoryList& syncDirectories, HWND configWindow, const std::string& partitionName);
    bool IsBound() const override { return m_settings && m_layouts && m_syncDirectories; }

protected:
    void DoExchange(editor::Exchange& x) override;
    void AfterLoad() override;
    const fw::MessageMap& Messages() const override;

private:
    // Fills the layout list in table order and selects the layout with this guid.
    void ShowLayouts(const std::string& selectedGuid);
    // The guid of the layout that the selected item of the layout list shows, or empty.
    std::string SelectedLayoutGuid() const;
    std::string SelectedSyncDirectory() const;
    // The page's boxes, owned by the page.
    int Ask(const char* text) const;
    void Say(const char* text, UINT icon) const;
    // A name the operator typed that is taken already is refused with a message owned by
    // the configuration window.
    bool RefuseTakenName(const std::string& name, int listId) const;
    // A sync directory name that is no plain directory name is refused with a message.
    bool RefuseUnusableName(const std::string& name) const;
    // After a new item: `checkId` ticked and the enable rules applied.
    void SwitchOn(int checkId);

    // 1007 is enabled while the effect is on and the picture is not "随机".
    void ApplyEffectRule();
    void OnEffectClicked();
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
    HWND m_configWindow = nullptr;
    std::string m_partitionName;
    // The guids in the order the layout list shows them, as it was filled.
    std::vector<std::string> m_shownLayouts;
};

} // namespace icons
