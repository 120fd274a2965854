// The '|' lists and the other delimited texts: split by characters and joined again, any
// text is the same text, and no piece holds the delimiter as a character of its own.
#include "framework/Text.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);
    for (char delimiter : {'|', '*', ',', '<', '>', '-', '\\', '['}) {
        const std::vector<std::string> pieces = text::SplitText(s, delimiter);
        fuzz::Check(text::JoinText(pieces, delimiter) == s, "a split text joins to itself",
                    [&] { return fuzz::Shown(s); });
        size_t at = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            fuzz::Check(text::Find(pieces[i], delimiter) == std::string::npos, "no piece holds the delimiter",
                        [&] { return fuzz::Shown(pieces[i]); });
            at += pieces[i].size();
            // The delimiter after each piece but the last is the one Find gives from there.
            if (i + 1 < pieces.size())
                fuzz::Check(text::Find(s, delimiter, at) == at, "the pieces end where Find finds the delimiter",
                            [&] { return fuzz::Shown(s); });
            ++at;
        }
        const size_t last = text::FindLast(s, delimiter);
        fuzz::Check(pieces.size() == 1 ? last == std::string::npos : last == s.size() - pieces.back().size() - 1,
                    "FindLast finds the delimiter before the last piece", [&] { return fuzz::Shown(s); });
    }
    const size_t complete = text::CompleteLength(s);
    fuzz::Check(complete == s.size() || complete + 1 == s.size(), "only a cut last character is left out",
                [&] { return fuzz::Shown(s); });
    // What the INI engine reads in UTF-16 and writes back reads as the same characters.
    const std::wstring wide = text::Widen(s);
    fuzz::Check(text::Widen(text::Narrow(wide)) == wide, "code page 936 text converts back to the same characters",
                [&] { return fuzz::Shown(s); });
    return 0;
}
