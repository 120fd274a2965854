#pragma once
// What the theme tests share: an archive generator that writes any entry a hostile tool
// could, snapshots of directory trees, a program directory of their own, and a stand-in
// for the configuration window.
#include <windows.h>

#include "framework/MessageBox.h"
#include "system/FileDialogs.h"
#include "storage/DeskSettings.h"
#include "storage/SharedLists.h"
#include "tests/support/Scratch.h"
#include "themes/ThemeHost.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace themes_test {

struct ZipEntry {
    std::string name;     // the name bytes exactly as stored
    std::string content;
    unsigned long flags = 0; // general purpose bits to set: 1 << 11 UTF-8 name, 1 encrypted
    std::string extra;    // extra field of both headers
    bool stored = false;  // else deflated
    // When set, the directory gives this uncompressed size and `crcOf` bytes' CRC, while
    // the data is `content` deflated: sizes and CRCs that lie.
    long long declaredSize = -1;
    std::string crcOf;
};

// A deflated file entry, with the flags and extra field given.
ZipEntry File(const std::string& name, const std::string& content, unsigned long flags = 0,
              const std::string& extra = "");
ZipEntry StoredFile(const std::string& name, const std::string& content);
// An entry whose directory gives `declaredSize` and the CRC of `crcOf`.
ZipEntry LyingFile(const std::string& name, const std::string& content, long long declaredSize,
                   const std::string& crcOf);

// Writes the entries in order with minizip; directory entries are names ending in '/'.
void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);

// Every file below `root` with its size, time and attributes, and every folder (links not
// followed), keyed by its path relative to `root`; `skip` lists relative paths whose
// trees are left out.
using Snapshot = std::map<std::string, std::string>;
Snapshot TakeSnapshot(const std::string& root, const std::vector<std::string>& skip = {});
// The entries that differ between two snapshots, for a failure message.
std::string SnapshotDifference(const Snapshot& before, const Snapshot& after);

// Bytes that deflate does not shrink.
std::string NoiseBytes(size_t size, unsigned seed);

// A program directory in a scratch directory: the program directory and the desk.ini
// accessor point at it while the object lives. Dir() ends with a backslash.
class ProgramDir {
public:
    explicit ProgramDir(const std::string& subDir = "程序目录\\");
    ~ProgramDir();
    ProgramDir(const ProgramDir&) = delete;
    ProgramDir& operator=(const ProgramDir&) = delete;

    const std::string& Dir() const { return dir_; }
    std::string operator/(const std::string& name) const { return dir_ + name; }
    const std::string& ScratchRoot() const { return scratch_.path(); }
    // Writes a file below the program directory, creating its folders.
    void Put(const std::string& relativePath, const std::string& bytes) const;
    // Points the accessor and the program directory back at this one (after another
    // ProgramDir took them).
    void MakeCurrent() const;

private:
    testing_support::ScratchDir scratch_;
    std::string dir_;
};

// Stands in for the configuration window: a window to own the boxes and dialogs, and the
// host whose save writes the file it is given with the partition at `index` only, and
// answers whether it did; reloads are counted.
class FakeConfigWindow : public themes::ThemeHost {
public:
    FakeConfigWindow(storage::DeskSettings& settings, storage::SharedLists& lists, int index);
    ~FakeConfigWindow();
    HWND Handle() const { return hwnd_; }

    bool SaveSettingsTo(const std::string& path) override;
    void ReloadPages() override { ++reloads; }

    std::vector<std::string> savePaths;    // every save's path
    int reloads = 0;
    // Runs before each save, as the pages storing their controls would.
    std::function<void()> beforeSave;
    // When set, what every save answers, whatever it wrote.
    std::optional<bool> answer;

private:
    storage::DeskSettings& settings_;
    storage::SharedLists& lists_;
    int index_;
    HWND hwnd_ = nullptr;
};

struct Desk {
    storage::DeskSettings settings;
    storage::SharedLists lists;
};

// The manifest of a package made of partition 2 of the storage tests' sample configuration.
std::string SampleManifest();

// A café's program directory: desk.ini with the sample configuration's first two
// partitions and its lists, the program's own files, and a wallpaper 壁纸\01.jpg that
// packages may replace.
struct Cafe {
    Cafe();
    static void FillSample(Desk& desk);
    // Everything below the scratch folder but the picture folders and desk.ini.
    Snapshot Outside() const;
    // The records, the lists, desk.ini and the wallpaper as they were.
    void ExpectUnchanged() const;

    ProgramDir program;
    storage::DeskSettings settings;
    storage::SharedLists lists;
    std::string deskIni;
};

// Message boxes and file dialogs answered in turn from queues (OK, and cancel, once a
// queue is empty), with what they were asked, while the object lives.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    std::vector<fw::MessageBoxRequest> boxes;
    std::deque<int> answers;
    std::vector<sys::FileDialogRequest> dialogs;
    std::deque<std::optional<std::string>> chosen;
};

// The deflate stream zlib makes of `bytes`, without header (as ZIP entries hold it).
std::string RawDeflate(const std::string& bytes);

} // namespace themes_test
