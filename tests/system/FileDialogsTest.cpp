#include "system/FileDialogs.h"

#include <commdlg.h>

#include <gtest/gtest.h>

namespace {

// Answers every dialog with `answer` and keeps what it was asked.
class FileDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        sys::SetFileDialogScript([this](const sys::FileDialogRequest& request) {
            requests_.push_back(request);
            return answer_;
        });
    }
    void TearDown() override { sys::SetFileDialogScript(nullptr); }

    std::optional<std::string> answer_;
    std::vector<sys::FileDialogRequest> requests_;
};

const HWND kOwner = reinterpret_cast<HWND>(0x1234);
const std::string kFilter = "lyp文件(*.lyp)|*.lyp";

TEST_F(FileDialogsTest, OpenGivesFullPathOrName)
{
    struct Case {
        std::string chosen;
        bool fullPath;
        std::string out;
    };
    const Case cases[] = {
        {"C:\\主题\\夏天.lyp", true, "C:\\主题\\夏天.lyp"},
        {"C:\\主题\\夏天.lyp", false, "夏天.lyp"},
        // 淺 ends with the byte '\\', which is not a separator.
        {"C:\\主题\\淺.lyp", false, "淺.lyp"},
        {"C:\\淺", false, "淺"},
    };
    for (const Case& c : cases) {
        answer_ = c.chosen;
        std::string out = "before";
        EXPECT_TRUE(sys::ChooseOpenFile(kFilter, "C:\\主题", out, kOwner, c.fullPath));
        EXPECT_EQ(c.out, out) << c.chosen;
    }
}

TEST_F(FileDialogsTest, OpenAsksForExistingFiles)
{
    answer_ = "C:\\a.lyp";
    std::string out;
    sys::ChooseOpenFile(kFilter, "C:\\程序\\主题", out, kOwner, true);
    ASSERT_EQ(1u, requests_.size());
    const sys::FileDialogRequest& r = requests_[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(kOwner, r.owner);
    EXPECT_EQ(kFilter, r.filter);
    EXPECT_EQ("C:\\程序\\主题", r.initialDir);
    EXPECT_EQ(static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST), r.flags);
}

TEST_F(FileDialogsTest, SaveGivesFullPathAndAsksBeforeOverwriting)
{
    answer_ = "C:\\主题\\淺.lyp";
    std::string out;
    EXPECT_TRUE(sys::ChooseSaveFile(kFilter, "C:\\主题", out, kOwner));
    EXPECT_EQ("C:\\主题\\淺.lyp", out);
    ASSERT_EQ(1u, requests_.size());
    const sys::FileDialogRequest& r = requests_[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(kOwner, r.owner);
    EXPECT_EQ(kFilter, r.filter);
    EXPECT_EQ("C:\\主题", r.initialDir);
    EXPECT_EQ(static_cast<DWORD>(OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
              r.flags);
}

TEST_F(FileDialogsTest, CancelLeavesOutUnchanged)
{
    answer_.reset();
    std::string out = "before";
    EXPECT_FALSE(sys::ChooseOpenFile(kFilter, "", out, nullptr, true));
    EXPECT_FALSE(sys::ChooseOpenFile(kFilter, "", out, nullptr, false));
    EXPECT_FALSE(sys::ChooseSaveFile(kFilter, "", out, nullptr));
    EXPECT_EQ("before", out);
    EXPECT_EQ(3u, requests_.size());
}

} // namespace
