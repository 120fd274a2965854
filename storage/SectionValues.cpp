#include "storage/SectionValues.h"

#include "framework/Text.h"

#include <climits>

namespace storage {

const char* const kOnWord = "开";
const char* const kShadowWord = "影";
const char* const kBoldWord = "B";
const char* const kItalicWord = "斜";
const char* const kPositionKey = "显示坐标";

namespace {

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

void ReadAxis(const std::string& part, int& mode, std::string& text)
{
    if (StartsWith(part, "X")) {
        mode = kCentred;
        text = "X";
    } else if (StartsWith(part, "Z")) {
        mode = kAutoFollow;
        text = "Z";
    } else {
        mode = kOffset;
        text = part;
    }
}

} // namespace

std::string SectionName(const char* base, const std::string& partition)
{
    return std::string(base) + "_" + partition;
}

std::string SwitchText(bool on)
{
    return FlagText(on, kOnWord);
}

bool ReadSwitch(const ini::IniDocument& doc, const std::string& section, const char* key, const char* fallback)
{
    return doc.Get(section, key, fallback) != "-开";
}

bool ReadStrictSwitch(const ini::IniDocument& doc, const std::string& section, const char* key)
{
    return doc.Get(section, key, "") == kOnWord;
}

std::string FlagText(bool on, const char* word)
{
    return on ? std::string(word) : "-" + std::string(word);
}

bool FlagPart(const std::string& part, const char* word)
{
    return !StartsWith(part, "-" + std::string(word));
}

std::string IntText(int value)
{
    return text::Format("%d", value);
}

int ToInt(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

int ReadInt(const ini::IniDocument& doc, const std::string& section, const char* key, const char* fallback)
{
    return ToInt(doc.Get(section, key, fallback));
}

bool ReadList(const ini::IniDocument& doc, const std::string& section, const char* key, size_t count,
              std::vector<std::string>& parts, const char* fallback)
{
    std::vector<std::string> pieces = text::SplitText(doc.Get(section, key, fallback), '|');
    if (pieces.size() != count)
        return false;
    parts = std::move(pieces);
    return true;
}

std::string JoinList(const std::vector<std::string>& parts)
{
    return text::JoinText(parts, '|');
}

std::string PositionText(const ScreenPosition& position)
{
    return position.xText + "|" + position.yText;
}

void ReadPosition(const ini::IniDocument& doc, const std::string& section, ScreenPosition& position)
{
    std::vector<std::string> parts;
    if (!ReadList(doc, section, kPositionKey, 2, parts, "0|0"))
        return;
    ReadAxis(parts[0], position.xMode, position.xText);
    ReadAxis(parts[1], position.yMode, position.yText);
}

} // namespace storage
