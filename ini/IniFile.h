#pragma once
// Reading and writing a private-profile file as a whole. Every operation of the program
// (a load, a save of the settings or of the partition table, a whole save) reads the file
// once, works on the IniDocument, and writes the file once at its end.
#include "ini/IniDocument.h"

#include <string>

namespace ini {

// The file's current content; a missing or unreadable file gives an empty document, as
// the platform's reads then answer every default.
IniDocument LoadIniFile(const std::string& path);

// Replaces the file with the document in one step: the bytes go to a new file beside it,
// are flushed to disk, and the new file is renamed over the old one, so that a crash or
// a reader at any moment sees the old file or the new one. False when any step failed;
// the old file is then untouched and the new one removed. The new file is the path
// followed by ".new".
bool ReplaceIniFile(const std::string& path, const IniDocument& document);

// Tests make the writing of the new file fail after this many bytes, as a full disk does;
// a negative count writes normally again.
void FailIniWritesAfterForTesting(long long bytes);

// One operation on a file: loads it when created, answers reads from memory, and on
// Commit() writes it once when something changed.
class IniSession {
public:
    explicit IniSession(std::string path);
    IniDocument& Document() { return document_; }
    const std::string& Path() const { return path_; }
    // True when nothing needed writing or the write succeeded. A file that exists but could
    // not be read is never replaced (the platform's writes fail on it too): the document
    // holds none of its content.
    bool Commit();

private:
    std::string path_;
    IniDocument document_;
    bool readable_ = true;
};

} // namespace ini
