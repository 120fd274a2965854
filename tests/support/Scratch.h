#pragma once
// Scratch directories and whole-file helpers for tests that work on real files.
#include <map>
#include <string>

namespace testing_support {

// A fresh directory under the system's temporary directory, removed with all its
// content when the object goes out of scope. path() ends with a backslash.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool PathExists(const std::string& path);

// Everything below `dir` (a path with or without a trailing backslash): each file's path
// relative to it with the file's bytes, each directory's with "<dir>", each link's with
// "<link>" (never walked). Empty for a missing directory.
std::map<std::string, std::string> ListTree(const std::string& dir);

// The directory of the running test program, ending with a backslash.
std::string TestProgramDir();
// A program from tools/, which the build puts in bin\tools beside bin\tests.
std::string ToolPath(const std::string& fileName);

} // namespace testing_support
