// Colour texts: a text that parses gives components of one byte each, whose colour text
// parses to the same components; a text that does not parse changes nothing.
#include "storage/ColourText.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);
    int red = -1, green = -2, blue = -3;
    if (!storage::ParseColourText(s, red, green, blue)) {
        fuzz::Check(red == -1 && green == -2 && blue == -3, "a text that does not parse changes nothing",
                    [&] { return fuzz::Shown(s); });
        return 0;
    }
    for (int c : {red, green, blue})
        fuzz::Check(c >= 0 && c <= 255, "a component is one byte", [&] { return fuzz::Shown(s); });
    const std::string written = storage::ColourText(red, green, blue);
    int r = 0, g = 0, b = 0;
    fuzz::Check(storage::ParseColourText(written, r, g, b) && r == red && g == green && b == blue,
                "a colour text parses to its components", [&] { return fuzz::Shown(s) + " as " + written; });
    fuzz::Check(written.size() == 7, "a colour text is '#' and six digits", [&] { return written; });
    return 0;
}
