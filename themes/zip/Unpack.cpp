// Unpacking an archive: the central directory is planned and checked whole before the
// first byte is written.
#include "themes/zip/Packer.h"

#include <windows.h>

#include <unzip.h>
// After the archive header: it needs zlib's declarations.
#include <iowin32.h>

#include "framework/Text.h"
#include "themes/zip/EntryNames.h"
#include "themes/zip/Folders.h"

#include <set>

namespace themes {

namespace {

// The size of one read, and of the buffer shared by all entries in Extract.
constexpr unsigned kChunk = 256 * 1024;
// Bit 0 of an entry's general purpose flags.
constexpr uLong kEncryptedFlag = 1;

// What the first pass in Plan keeps of an entry. Its name is held at the same index in a separate
// list.
struct CentralEntry {
    unz_file_info64 info;
    unz64_file_pos position;
};

// An entry accepted for writing: where it is in the archive, its path under the target, and the
// size the central directory gives, which ExtractCurrent checks against the bytes written.
struct PlannedEntry {
    unz64_file_pos position;
    std::string path;
    unsigned long long size;
};

// The current entry's header and its name and central extra field, which minizip would
// cut to the buffers given.
bool ReadCurrentEntry(unzFile zip, unz_file_info64& info, std::string& name, std::string& extra)
{
    // The first call only fetches the lengths, from which the buffers for the second are made.
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The extra byte leaves room for a terminator and keeps the buffer from being empty when the
    // length is zero.
    std::vector<char> nameBuffer(info.size_filename + 1);
    std::vector<char> extraBuffer(info.size_file_extra + 1);
    if (unzGetCurrentFileInfo64(zip, &info, nameBuffer.data(), static_cast<uLong>(nameBuffer.size()),
                                extraBuffer.data(), static_cast<uLong>(extraBuffer.size()), nullptr, 0) != UNZ_OK)
        return false;
    // Assigned by length, so zero bytes within the name or field are kept.
    name.assign(nameBuffer.data(), info.size_filename);
    extra.assign(extraBuffer.data(), info.size_file_extra);
    return true;
}

// The same file under another letter case or separator is one file on Windows.
std::wstring FileKey(const std::string& path)
{
    std::wstring key = text::Widen(path);
    if (!key.empty())
        CharUpperBuffW(&key[0], static_cast<DWORD>(key.size()));
    return key;
}

// Works in two steps on one open archive: Plan fills planned_, and Extract writes what is in it.
// Extract is to be called only after Plan returned kNone, because a failed Plan can leave a
// partial list.
class Reader {
public:
    Reader(unzFile zip, const UnpackLimits& limits) : zip_(zip), limits_(limits) {}

    // Makes two passes over the directory: one collects all headers and names, the other decides
    // on each entry. Nothing is written to disk here, so any refusal leaves the target untouched.
    UnpackError Plan(const EntryChooser& choose, UnpackResult& result)
    {
        unz_global_info64 global;
        if (unzGetGlobalInfo64(zip_, &global) != UNZ_OK)
            return UnpackError::kDamaged;
        // Tested before the loop, so an archive with too many entries is refused without reading
        // them.
        if (global.number_entry > limits_.maxEntries)
            return UnpackError::kTooLarge;
        // An empty archive is a success with nothing written; the caller sees it by the empty
        // `written`.
        if (global.number_entry == 0)
            return UnpackError::kNone;
        // How the names read is decided for the whole archive before any is taken.
        std::vector<CentralEntry> entries;
        std::vector<RawEntryName> names;
        for (int status = unzGoToFirstFile(zip_); status != UNZ_END_OF_LIST_OF_FILE;
             status = unzGoToNextFile(zip_)) {
            if (status != UNZ_OK)
                return UnpackError::kDamaged;
            CentralEntry entry;
            std::string rawName, extra;
            // The position is taken while the entry is the current one; Extract returns to it
            // later.
            if (!ReadCurrentEntry(zip_, entry.info, rawName, extra) || unzGetFilePos64(zip_, &entry.position) != UNZ_OK)
                return UnpackError::kDamaged;
            entries.push_back(entry);
            names.push_back({std::move(rawName), entry.info.flag, std::move(extra), entry.info.version});
        }
        const bool unmarkedUtf8 = UnmarkedNamesAreUtf8(names);

        unsigned long long total = 0;
        std::set<std::wstring> seen;
        for (size_t i = 0; i < entries.size(); ++i) {
            const unz_file_info64& info = entries[i].info;
            const RawEntryName& raw = names[i];
            std::optional<std::wstring> name = DecodeEntryName(raw.name, raw.flags, raw.extraField, unmarkedUtf8);
            // Directory entries are neither written nor counted as skipped. Folders come into
            // being through the files inside them.
            if (name && !name->empty() && (name->back() == L'/' || name->back() == L'\\'))
                continue;
            // A name that could not be decoded is treated like one the chooser declined, and
            // counts as skipped.
            std::optional<std::string> path = name ? choose(*name) : std::nullopt;
            if (!path) {
                ++result.skipped;
                continue;
            }
            // The checks from here on concern only entries that will be written, so an encrypted
            // or oversized entry that was skipped does no harm.
            if (info.flag & kEncryptedFlag)
                return UnpackError::kEncrypted;
            if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
                return UnpackError::kDamaged;
            total += info.uncompressed_size;
            // The first test also guards the sum: with both parts at most maxBytes it cannot wrap
            // around. With the default of 1 GiB, two entries of 600 MiB pass singly but fail
            // together.
            if (info.uncompressed_size > limits_.maxBytes || total > limits_.maxBytes)
                return UnpackError::kTooLarge;
            // Entries that lead to the same file all stay in the plan and all count towards the
            // total, but the path is reported once, in its first spelling.
            planned_.push_back({entries[i].position, *path, info.uncompressed_size});
            if (seen.insert(FileKey(*path)).second)
                result.written.push_back(*path);
        }
        return UnpackError::kNone;
    }

    UnpackError Extract(const std::string& target)
    {
        std::vector<char> buffer(kChunk);
        for (const PlannedEntry& entry : planned_) {
            if (unzGoToFilePos64(zip_, &entry.position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK)
                return UnpackError::kDamaged;
            // The entry is closed before either result is judged, so it never stays open. minizip
            // reports a CRC mismatch at the close; an error from the extraction itself takes
            // precedence.
            const UnpackError error = ExtractCurrent(target, entry, buffer);
            const int closed = unzCloseCurrentFile(zip_);
            if (error != UnpackError::kNone)
                return error;
            if (closed != UNZ_OK)
                return UnpackError::kDamaged;
        }
        return UnpackError::kNone;
    }

    // The system's error code of the write that failed, after Extract.
    unsigned long WriteError() const { return writeError_; }

private:
    // minizip stops inflating at the size the central directory gives; an entry whose data
    // ends before that size is damaged, as is one whose CRC does not match (on close).
    UnpackError ExtractCurrent(const std::string& target, const PlannedEntry& entry, std::vector<char>& buffer)
    {
        if (!CreateParentFolders(target, entry.path))
            return WriteFailed();
        const std::string path = target + "\\" + entry.path;
        // CREATE_ALWAYS replaces an existing file, so of several entries for one path the last in
        // archive order remains.
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return WriteFailed();
        UnpackError error = UnpackError::kNone;
        unsigned long long written = 0;
        for (;;) {
            // A positive value is a number of bytes, zero the end of the entry and a negative
            // value an error in the archive's data.
            const int read = unzReadCurrentFile(zip_, buffer.data(), kChunk);
            if (read == 0)
                break;
            if (read < 0) {
                error = UnpackError::kDamaged;
                break;
            }
            DWORD done = 0;
            // A write that succeeds but takes fewer bytes than asked also counts as failed.
            if (!WriteFile(file, buffer.data(), static_cast<DWORD>(read), &done, nullptr) ||
                done != static_cast<DWORD>(read)) {
                error = WriteFailed();
                break;
            }
            written += done;
        }
        // The handle is closed on every way out of the loop. A failure here is reported only if
        // there was none before, so the first cause is kept.
        if (!CloseHandle(file) && error == UnpackError::kNone)
            error = WriteFailed();
        if (error == UnpackError::kNone && written != entry.size)
            error = UnpackError::kDamaged;
        return error;
    }

    // Keeps the system's reason of the write that failed.
    UnpackError WriteFailed()
    {
        // Read at once, before another system call such as CloseHandle can replace the code.
        writeError_ = GetLastError();
        return UnpackError::kWriteFailed;
    }

    unzFile zip_;
    // A reference, so the limits passed to the constructor must outlive the reader; in Unpack they
    // last for the whole call.
    const UnpackLimits& limits_;
    std::vector<PlannedEntry> planned_;
    unsigned long writeError_ = 0;
};

} // namespace

UnpackResult Unpack(const std::string& archive, const std::string& target, const EntryChooser& choose,
                    const UnpackLimits& limits)
{
    UnpackResult result;
    zlib_filefunc64_def io;
    fill_win32_filefunc64A(&io);
    unzFile zip = unzOpen2_64(archive.c_str(), &io);
    if (!zip) {
        result.error = UnpackError::kNotAnArchive;
        return result;
    }
    // The reader does not own the archive handle; every path from here on reaches unzClose below.
    Reader reader(zip, limits);
    result.error = reader.Plan(choose, result);
    if (result.error == UnpackError::kNone) {
        // A target folder that already exists is accepted. It is created only after the plan
        // succeeded, so a refused archive does not leave an empty folder.
        if (!CreateDirectoryA(target.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            result.error = UnpackError::kWriteFailed;
            result.writeError = GetLastError();
        } else {
            result.error = reader.Extract(target);
            // Stays 0 unless a write failed, so it can be copied whatever Extract returned.
            result.writeError = reader.WriteError();
        }
    }
    unzClose(zip);
    return result;
}

} // namespace themes
