/*
 * Prepares an update test inside a scratch directory: a local server over a www folder, a program
 * directory and scripted message box answers. SetUp must come first, because the helpers write
 * into the directories it chooses and PublishPrimary asks server_ for a URL. UpdateInfo composes
 * the update description, and PublishPrimary serves it and points the local settings at it.
 * TearDown undoes the message box script and the program directory override.
 */
#include "tests/support/UpdateFixture.h"

#include <algorithm>

#include "program/ProgramFiles.h"
#include "system/FileDigest.h"

namespace update_test {

using testing_support::LocalServer;
using testing_support::TestProgramDir;
using testing_support::ToolPath;
using testing_support::WriteFileBytes;

std::string FileUrl(const std::string& name)
{
    return "http://files.lanyue-desk.example/files/" + name;
}

void UpdateFixture::SetUp()
{
    testing_support::UnsetProxies();
    wwwDir_ = scratch_ / "www\\";
    ASSERT_TRUE(CreateDirectoryA(wwwDir_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((wwwDir_ + "update").c_str(), nullptr));
    server_ = std::make_unique<LocalServer>(LocalServer::Kind::kFiles, wwwDir_);
    UseProgramDir("program\\");
    // Each request is kept in boxes_ and takes the next answer; once answers_ is empty, the reply
    // is IDOK. The script captures this, so it must be removed before the fixture is destroyed.
    fw::SetMessageBoxScript([this](const fw::MessageBoxRequest& request) {
        boxes_.push_back(request);
        if (answers_.empty())
            return IDOK;
        int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

void UpdateFixture::TearDown()
{
    fw::SetMessageBoxScript(nullptr);
    program::SetProgramDirForTesting("");
    server_.reset();
}

void UpdateFixture::UseProgramDir(const std::string& subDir)
{
    // subDir needs its trailing backslash, because file names are appended to programDir_ as they
    // are.
    programDir_ = scratch_ / subDir;
    CreateDirectoryA(programDir_.c_str(), nullptr);
    program::SetProgramDirForTesting(programDir_);
}

void UpdateFixture::InstallProductFiles()
{
    namespace names = program::names;
    WriteFileBytes(programDir_ + names::kDeskExe, "desk.exe of this test");
    ASSERT_TRUE(CopyFileA(ToolPath("desk.dll").c_str(), (programDir_ + names::kDeskDll).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((TestProgramDir() + "..\\" + names::kProgramExe).c_str(),
                          (programDir_ + names::kProgramExe).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(ToolPath("updater_stub.exe").c_str(), (programDir_ + names::kUpdaterExe).c_str(),
                          FALSE));
}

// Entry i of files says how product i is published, and at() throws when files is too short.
// kNoDigest leaves a section with its URL line only, kNoSection drops the product.
std::string UpdateFixture::UpdateInfo(const std::vector<Published>& files, bool reversed) const
{
    const std::vector<std::string> names = program::ProductFiles();
    std::vector<std::string> sections;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        std::string md5;
        switch (files.at(i)) {
        case Published::kSameDigest:
            // The digest comes from the file in programDir_, so that file must be in place before
            // this runs.
            EXPECT_TRUE(sys::FileMd5(programDir_ + name, md5)) << name;
            CharUpperBuffA(&md5[0], static_cast<DWORD>(md5.size()));
            break;
        case Published::kOtherDigest:
            md5 = "0123456789abcdef0123456789abcdef";
            break;
        default:
            break;
        }
        std::string section = "[" + name + "]\r\n";
        if (files[i] == Published::kNoSection)
            continue;
        if (files[i] != Published::kNoDigest)
            section += "MD5=" + md5 + "\r\n";
        section += "URL=" + FileUrl(name) + "\r\n";
        sections.push_back(section);
    }
    // Whole sections change places, not lines, so each header stays with its own digest and URL.
    if (reversed)
        std::reverse(sections.begin(), sections.end());
    std::string info;
    for (const std::string& section : sections)
        info += section;
    return info;
}

void UpdateFixture::Serve(const std::string& name, const std::string& bytes)
{
    // WriteFileBytes creates no directories, so a folder in name must already exist, as SetUp
    // ensures for update.
    WriteFileBytes(wwwDir_ + name, bytes);
}

void UpdateFixture::WriteLocalSettings(const std::vector<std::string>& configLines)
{
    std::string ini = "[Config]\r\n";
    for (const std::string& line : configLines)
        ini += line + "\r\n";
    // This replaces the whole file, so configLines must hold every setting the test needs.
    WriteFileBytes(programDir_ + program::names::kLocalUpdateIni, ini);
}

void UpdateFixture::PublishPrimary(const std::vector<Published>& files, bool reversed)
{
    Serve("update\\update.ini", UpdateInfo(files, reversed));
    WriteLocalSettings({"UpdateUrl=" + server_->Url("update/update.ini")});
}

} // namespace update_test
