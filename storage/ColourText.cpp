#include "storage/ColourText.h"

#include "framework/Text.h"

namespace storage {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string ColourText(int red, int green, int blue)
{
    return text::Format("#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
}

bool ParseColourText(const std::string& text, int& red, int& green, int& blue)
{
    if (text.size() < 7 || text[0] != '#')
        return false;
    int value[3];
    for (int i = 0; i < 3; ++i) {
        int high = HexDigit(text[1 + 2 * i]);
        int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return false;
        value[i] = high * 16 + low;
    }
    red = value[0];
    green = value[1];
    blue = value[2];
    return true;
}

} // namespace storage
