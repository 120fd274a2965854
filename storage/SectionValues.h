#pragma once
// Typed reading and writing of the value formats that the display sections share:
// switch texts, integers, '|' lists and positions. Every read applies the default the
// caller names for a missing key.
#include "ini/IniDocument.h"
#include "storage/ValueTypes.h"

#include <string>
#include <vector>

namespace storage {

// A partition's section: base word, "_", partition name.
std::string SectionName(const char* base, const std::string& partition);

// Standalone switches: "开" / "-开".
std::string SwitchText(bool on);
// Off exactly when the value is "-开"; anything else, a missing key with an empty
// default included, is on.
bool ReadSwitch(const ini::IniDocument& doc, const std::string& section, const char* key,
                const char* fallback = "");
// On exactly when the value is "开".
bool ReadStrictSwitch(const ini::IniDocument& doc, const std::string& section, const char* key);

// Flags inside '|' lists: the word for on, "-" and the word for off.
extern const char* const kOnWord;     // "开"
extern const char* const kShadowWord; // "影"
extern const char* const kBoldWord;   // "B"
extern const char* const kItalicWord; // "斜"
std::string FlagText(bool on, const char* word);
// Off when the part begins with "-" and the word, on otherwise.
bool FlagPart(const std::string& part, const char* word);

// "%d", and the decimal conversion that gives 0 for empty or non-numeric text (leading
// blanks and a sign allowed, out-of-range values clamped).
std::string IntText(int value);
int ToInt(const std::string& text);
int ReadInt(const ini::IniDocument& doc, const std::string& section, const char* key,
            const char* fallback = "");

// The pieces of a '|' list when it has exactly `count` of them; otherwise false and
// `parts` is left alone.
bool ReadList(const ini::IniDocument& doc, const std::string& section, const char* key, size_t count,
              std::vector<std::string>& parts, const char* fallback = "");
std::string JoinList(const std::vector<std::string>& parts);

// Key "显示坐标": "<xText>|<yText>". Read with default "0|0"; with exactly two parts a
// part beginning with "X" is centred, one beginning with "Z" follows, any other is an
// offset; otherwise the position keeps its value.
extern const char* const kPositionKey;
std::string PositionText(const ScreenPosition& position);
void ReadPosition(const ini::IniDocument& doc, const std::string& section, ScreenPosition& position);

} // namespace storage
