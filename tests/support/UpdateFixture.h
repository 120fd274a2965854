#pragma once
// A program directory in a scratch directory holding the real product files, a local
// server that publishes update information, deskupdate.ini pointing at it, and scripted
// message boxes.
#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/MessageBox.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Scratch.h"

namespace update_test {

// How the update information lists one product file.
enum class Published {
    kSameDigest,      // the local file's digest, in upper case
    kOtherDigest,     // a digest no product file has
    kEmptyDigest,     // "MD5=" with nothing after it
    kNoDigest,        // a section with a "URL" but no "MD5"
    kNoSection,       // not listed at all
};

// The address the update information gives for a product file.
std::string FileUrl(const std::string& name);

class UpdateFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the fixture's program directory a sub-directory (of the given name, ending with
    // a backslash) of the scratch directory; SetUp uses "program\\".
    void UseProgramDir(const std::string& subDir);
    const std::string& ProgramDir() const { return programDir_; }
    // Copies the real product files into the program directory: the recording desk.dll,
    // 配置程序.exe, the updater stand-in as deskupdate.exe, and a desk.exe of our own.
    void InstallProductFiles();

    // The update information for the four product files, in product order unless `reversed`.
    std::string UpdateInfo(const std::vector<Published>& files, bool reversed = false) const;
    // Writes a file that the local server serves.
    void Serve(const std::string& name, const std::string& bytes);
    // Writes deskupdate.ini with these lines below [Config].
    void WriteLocalSettings(const std::vector<std::string>& configLines);
    // Points the primary address at a served file and writes its content.
    void PublishPrimary(const std::vector<Published>& files, bool reversed = false);

    // Answers for the coming boxes, in order; a box without an answer gets IDOK.
    std::deque<int> answers_;
    std::vector<fw::MessageBoxRequest> boxes_;

    testing_support::ScratchDir scratch_;
    std::string programDir_;
    std::string wwwDir_;
    std::unique_ptr<testing_support::LocalServer> server_;
};

} // namespace update_test
