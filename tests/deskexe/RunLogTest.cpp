#include "runtime/deskexe/RunLog.h"

#include <gtest/gtest.h>

#include "tests/support/Scratch.h"

namespace {

using client::RunLog;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

// Lines of `width` bytes, "\r\n" included, numbered, filling `bytes`.
std::string Lines(size_t width, size_t bytes)
{
    std::string text;
    for (size_t n = 0; text.size() + width <= bytes; ++n) {
        std::string line = "old line " + std::to_string(n) + " ";
        line.resize(width - 2, '.');
        text += line + "\r\n";
    }
    return text;
}

TEST(RunLogTest, KeepsTheLastMegabyteFromTheFirstWholeLine)
{
    // The new line: "yyyy-mm-dd hh:mm:ss " and the text, 32 bytes in all.
    const std::string text = "分区：网吧";
    const size_t newLine = 20 + text.size() + 2;
    ASSERT_EQ(32u, newLine);
    struct Case {
        const char* what;
        size_t oldBytes;
        size_t lineWidth;
        bool cutAtALine; // the megabyte kept begins with a whole line
    };
    const Case cases[] = {
        {"over a megabyte, cut inside a line", 3 * RunLog::kKeptBytes / 2, 100, false},
        {"over a megabyte, cut where a line begins", 2 * RunLog::kKeptBytes, 32, true},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string file = dir / "desk.log";
        const std::string old = Lines(c.lineWidth, c.oldBytes);
        WriteFileBytes(file, old);
        {
            RunLog log(file, false);
            log.Line(text);
        }
        const std::string kept = ReadFileBytes(file);
        ASSERT_GT(kept.size(), newLine) << c.what;
        EXPECT_EQ(text + "\r\n", kept.substr(kept.size() - text.size() - 2)) << c.what;
        const std::string keptOld = kept.substr(0, kept.size() - newLine);
        // The end of the old lines, from the start of a line, and every whole line that fits.
        EXPECT_EQ(old.substr(old.size() - keptOld.size()), keptOld) << c.what;
        EXPECT_EQ(0u, keptOld.find("old line ")) << c.what;
        EXPECT_LE(kept.size(), RunLog::kKeptBytes) << c.what;
        EXPECT_GT(kept.size() + c.lineWidth, RunLog::kKeptBytes) << c.what;
        if (c.cutAtALine) {
            EXPECT_EQ(RunLog::kKeptBytes, kept.size()) << c.what;
        }
    }
}

TEST(RunLogTest, ALogUnderAMegabyteOnlyGrows)
{
    ScratchDir dir;
    const std::string file = dir / "desk.log";
    const std::string old = Lines(100, 1000);
    WriteFileBytes(file, old);
    {
        RunLog log(file, false);
        log.Line("一");
        log.Line("二");
    }
    const std::string kept = ReadFileBytes(file);
    EXPECT_EQ(old, kept.substr(0, old.size()));
    EXPECT_EQ(old.size() + 2 * (20 + 2 + 2), kept.size());
    EXPECT_EQ("二\r\n", kept.substr(kept.size() - 4));
}

} // namespace
