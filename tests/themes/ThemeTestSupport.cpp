#include "ThemeTestSupport.h"

#include <zip.h>
#include <zlib.h>

#include "program/ProgramFiles.h"
#include "framework/Text.h"
#include "storage/DeskIni.h"
#include "tests/support/RecordsEqual.h"
#include "tests/support/SampleConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace themes_test {

using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

std::string RawDeflate(const std::string& bytes)
{
    z_stream stream = {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

ZipEntry File(const std::string& name, const std::string& content, unsigned long flags, const std::string& extra)
{
    ZipEntry entry;
    entry.name = name;
    entry.content = content;
    entry.flags = flags;
    entry.extra = extra;
    return entry;
}

ZipEntry StoredFile(const std::string& name, const std::string& content)
{
    ZipEntry entry = File(name, content);
    entry.stored = true;
    return entry;
}

ZipEntry LyingFile(const std::string& name, const std::string& content, long long declaredSize,
                   const std::string& crcOf)
{
    ZipEntry entry = File(name, content);
    entry.declaredSize = declaredSize;
    entry.crcOf = crcOf;
    return entry;
}

void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        throw std::runtime_error("cannot create " + path);
    for (const ZipEntry& e : entries) {
        const bool raw = e.declaredSize >= 0;
        zip_fileinfo info = {};
        const uInt extraSize = static_cast<uInt>(e.extra.size());
        if (zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, e.extra.data(), extraSize, e.extra.data(),
                                    extraSize, nullptr, e.stored ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION,
                                    raw ? 1 : 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 20, e.flags,
                                    0) != ZIP_OK)
            throw std::runtime_error("cannot add an entry to " + path);
        const std::string data = raw ? RawDeflate(e.content) : e.content;
        if (!data.empty() && zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) != ZIP_OK)
            throw std::runtime_error("cannot write an entry of " + path);
        int closed = ZIP_OK;
        if (raw) {
            const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(e.crcOf.data()),
                                    static_cast<uInt>(e.crcOf.size()));
            closed = zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(e.declaredSize), crc);
        } else {
            closed = zipCloseFileInZip(zip);
        }
        if (closed != ZIP_OK)
            throw std::runtime_error("cannot close an entry of " + path);
    }
    if (zipClose(zip, nullptr) != ZIP_OK)
        throw std::runtime_error("cannot close " + path);
}

namespace {

void Walk(const std::string& root, const std::string& relative, const std::vector<std::string>& skip,
          Snapshot& snapshot)
{
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((root + relative + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string path = relative + name;
        bool skipped = false;
        for (const std::string& s : skip)
            skipped = skipped || text::EqualsIgnoreCase(s, path);
        if (skipped)
            continue;
        // A folder's time changes with what happens inside it, which the walk sees itself.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            snapshot[path] = "folder";
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                Walk(root, path + "\\", skip, snapshot);
            continue;
        }
        snapshot[path] = text::Format("%lu:%lu %lu:%lu %lx", found.nFileSizeHigh, found.nFileSizeLow,
                                      found.ftLastWriteTime.dwHighDateTime, found.ftLastWriteTime.dwLowDateTime,
                                      found.dwFileAttributes);
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

} // namespace

Snapshot TakeSnapshot(const std::string& root, const std::vector<std::string>& skip)
{
    Snapshot snapshot;
    Walk(root, "", skip, snapshot);
    return snapshot;
}

std::string SnapshotDifference(const Snapshot& before, const Snapshot& after)
{
    std::string difference;
    for (const auto& [path, state] : before) {
        auto now = after.find(path);
        if (now == after.end())
            difference += "removed " + path + "\n";
        else if (now->second != state)
            difference += "changed " + path + "\n";
    }
    for (const auto& [path, state] : after)
        if (!before.count(path))
            difference += "added " + path + "\n";
    return difference;
}

std::string NoiseBytes(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 23);
    }
    return bytes;
}

ProgramDir::ProgramDir(const std::string& subDir) : dir_(scratch_ / subDir)
{
    if (!CreateDirectoryA(dir_.c_str(), nullptr))
        throw std::runtime_error("cannot create " + dir_);
    MakeCurrent();
}

ProgramDir::~ProgramDir()
{
    program::SetProgramDirForTesting("");
    storage::TheDeskIni().SetPath("");
}

void ProgramDir::MakeCurrent() const
{
    program::SetProgramDirForTesting(dir_);
    storage::TheDeskIni().SetPath(dir_ + program::names::kDeskIni);
}

void ProgramDir::Put(const std::string& relativePath, const std::string& bytes) const
{
    std::vector<std::string> parts = text::SplitText(relativePath, '\\');
    std::string path = dir_;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        path += parts[i] + "\\";
        CreateDirectoryA(path.c_str(), nullptr);
    }
    WriteFileBytes(dir_ + relativePath, bytes);
}

namespace {
const char kFakeWindowClass[] = "ThemeTestConfigWindow";
} // namespace

FakeConfigWindow::FakeConfigWindow(storage::DeskSettings& settings, storage::SharedLists& lists, int index)
    : settings_(settings), lists_(lists), index_(index)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kFakeWindowClass;
    RegisterClassA(&windowClass); // fails harmlessly when registered by an earlier test
    hwnd_ = CreateWindowExA(0, kFakeWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    if (!hwnd_)
        throw std::runtime_error("cannot create the configuration window's stand-in");
}

FakeConfigWindow::~FakeConfigWindow()
{
    DestroyWindow(hwnd_);
}

bool FakeConfigWindow::SaveSettingsTo(const std::string& path)
{
    savePaths.push_back(path);
    if (beforeSave)
        beforeSave();
    const bool written = storage::TheDeskIni().saveAll(settings_, lists_, path, index_);
    return answer.value_or(written);
}

std::string SampleManifest()
{
    Desk source;
    storage_test::FillSample(source.settings, source.lists, storage_test::SampleSize());
    testing_support::ScratchDir dir;
    EXPECT_TRUE(storage::DeskIni(dir / "desk.ini").saveAll(source.settings, source.lists, dir / "m.ini", 2));
    return ReadFileBytes(dir / "m.ini");
}

Cafe::Cafe()
{
    Desk sample;
    FillSample(sample);
    settings = std::move(sample.settings);
    lists = std::move(sample.lists);
    EXPECT_TRUE(storage::TheDeskIni().saveAll(settings, lists, "", -1));
    for (const char* file : {"配置程序.exe", "desk.dll", "desk.exe", "deskupdate.exe", "update\\deskUpdate.exe"})
        program.Put(file, std::string("the program's own ") + file);
    program.Put("壁纸\\01.jpg", "the old wallpaper");
    CreateDirectoryA((program / "数据").c_str(), nullptr);
    deskIni = ReadFileBytes(program / "desk.ini");
}

void Cafe::FillSample(Desk& d)
{
    storage_test::SampleSize size;
    size.partitions = 2;
    storage_test::FillSample(d.settings, d.lists, size);
}

Snapshot Cafe::Outside() const
{
    std::vector<std::string> skip;
    const std::string prefix = program.Dir().substr(program.ScratchRoot().size());
    for (const char* folder : {"壁纸", "数据\\背景", "数据\\插图", "数据\\图标效果", "数据\\贴图", "数据\\天气"})
        skip.push_back(prefix + folder);
    skip.push_back(prefix + "desk.ini");
    return TakeSnapshot(program.ScratchRoot(), skip);
}

void Cafe::ExpectUnchanged() const
{
    Desk original;
    FillSample(original);
    EXPECT_EQ("", storage_test::DifferenceOf(original.settings, settings));
    EXPECT_EQ("", storage_test::DifferenceOf(original.lists, lists));
    EXPECT_TRUE(deskIni == ReadFileBytes(program / "desk.ini")) << "desk.ini changed";
    EXPECT_EQ("the old wallpaper", ReadFileBytes(program / "壁纸\\01.jpg"));
}

ScriptedDialogs::ScriptedDialogs()
{
    fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& box) {
        boxes.push_back(box);
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    });
    sys::SetFileDialogScript([this](const sys::FileDialogRequest& request) -> std::optional<std::string> {
        dialogs.push_back(request);
        if (chosen.empty())
            return std::nullopt;
        const std::optional<std::string> path = chosen.front();
        chosen.pop_front();
        return path;
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    fw::SetMessageBoxScript(nullptr);
    sys::SetFileDialogScript(nullptr);
}

} // namespace themes_test
