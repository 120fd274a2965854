/*
 * Converts code page 936 or UTF-8 bytes to UTF-16 units and back, and compares texts ignoring
 * case. Both conversions gather their whole result in a vector and pass it to Deliver, which alone
 * deals with the caller's buffer. The way back and the comparisons use 65536-entry lookups, built
 * from the constant tables on first use and then shared unchanged. A comparison of bytes first
 * goes through the conversion to UTF-16. Every code page other than 65001 is handled as 936.
 */
#include "tests/fuzz/hosttext/HostText.h"

#include "tests/fuzz/hosttext/HostTextTables.h"

#include <array>
#include <string>
#include <vector>

namespace hosttext {

namespace {

namespace t = tables;

constexpr unsigned kUtf8 = 65001;
constexpr unsigned short kReplacement = 0xFFFD;

// Each lead byte owns 256 bits, eight words of the bitmap. Lead 0x82 with trail 0x41 gives 256 +
// 65 = 321, so word 10, bit 1. The lead must lie in 0x81 to 0xFE, or the index leaves the table.
bool PairValid(int lead, int trail)
{
    const int at = (lead - t::kFirstLead) * 256 + trail;
    return (t::kPairValid[at / 32] >> (trail % 32)) & 1;
}

struct Back {
    unsigned short code = '?';
    bool exactDefault = false;
    unsigned short exactCode = '?';
};

// The conversion back for every UTF-16 unit.
const std::vector<Back>& BackTable()
{
    static const std::vector<Back> table = [] {
        // -1 marks a unit without a code, since 0 is itself a code.
        std::vector<int> first(65536, -1);
        for (int b = 0; b < 256; ++b)
            if (!t::kLeadByte[b] && t::kSingleValid[b] && first[t::kSingle[b]] < 0)
                first[t::kSingle[b]] = b;
        // Pairs come after the single bytes and both run upwards, so the lowest valid code wins.
        // The exception tables are relative to that choice, so the order must stay.
        for (int l = 0; l < t::kLeadCount; ++l)
            for (int trail = 0; trail < 256; ++trail) {
                const unsigned short u = t::kPair[l * 256 + trail];
                if (PairValid(t::kFirstLead + l, trail) && first[u] < 0)
                    first[u] = (t::kFirstLead + l) * 256 + trail;
            }
        std::vector<Back> back(65536);
        for (int u = 0; u < 65536; ++u) {
            Back& b = back[u];
            b.code = b.exactCode = static_cast<unsigned short>(first[u] < 0 ? '?' : first[u]);
            // A real '?' also converts to '?', but that is no use of the default.
            b.exactDefault = first[u] < 0 && u != '?';
        }
        // Exceptions overwrite the general fill and so must follow it. This loop leaves exactCode
        // alone, which keeps look-alikes out of exact conversions.
        for (int i = 0; i < t::kBackExceptionCount; ++i)
            back[t::kBackExceptions[2 * i]].code = t::kBackExceptions[2 * i + 1];
        for (int i = 0; i < t::kExactExceptionCount; ++i) {
            Back& b = back[t::kExactExceptions[3 * i]];
            b.exactCode = t::kExactExceptions[3 * i + 1];
            b.exactDefault = t::kExactExceptions[3 * i + 2] != 0;
        }
        return back;
    }();
    return table;
}

// Each unit's form in comparisons: 0 for one that is ignored.
const std::vector<unsigned short>& CompareForms()
{
    static const std::vector<unsigned short> forms = [] {
        std::vector<unsigned short> f(65536);
        for (int u = 0; u < 65536; ++u)
            f[u] = static_cast<unsigned short>(u);
        for (int i = 0; i < t::kFoldCount; ++i)
            f[t::kFolds[2 * i]] = t::kFolds[2 * i + 1];
        // Runs after the folds so that 0 wins for a unit in both tables. NUL keeps its own value,
        // 0, and is therefore skipped in comparisons too.
        for (int i = 0; i < t::kIgnorableCount; ++i)
            f[t::kIgnorable[i]] = 0;
        return f;
    }();
    return forms;
}

// Puts `units` out as the callers' contract says: counted without a buffer, else copied
// when they fit, else 0.
template <typename Unit, typename Out>
int Deliver(const std::vector<Unit>& units, Out* out, int capacity)
{
    if (!out)
        return static_cast<int>(units.size());
    // Nothing is written when the buffer is too small, not even the part that would fit.
    if (static_cast<int>(units.size()) > capacity)
        return 0;
    for (size_t i = 0; i < units.size(); ++i)
        out[i] = static_cast<Out>(units[i]);
    return static_cast<int>(units.size());
}

// UTF-8 decoding as the system does it: a lead byte (C2 to F4) announces how many continuation bytes
// follow; when fewer bytes are left, they all become one U+FFFD. Otherwise the continuation
// bytes are taken one by one, each checked as it comes (an overlong form, a surrogate or a
// value beyond U+10FFFF stops the sequence there, that byte taken), and a sequence that
// stops gives one U+FFFD for the bytes it took. A character beyond U+FFFF gives two units.
bool DecodeUtf8(const unsigned char* s, int size, std::vector<unsigned>& units)
{
    bool valid = true;
    int i = 0;
    while (i < size) {
        const unsigned char c = s[i++];
        if (c < 0x80) {
            units.push_back(c);
            continue;
        }
        const int need = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xC2 && c <= 0xDF ? 1 : 0;
        if (need == 0 || i + need > size) {
            units.push_back(kReplacement);
            valid = false;
            // The rest is dropped even if it is plain ASCII: E4 41 at the end gives a single
            // U+FFFD and no 'A'.
            if (need > 0)
                i = size;
            continue;
        }
        unsigned value = c & (need == 1 ? 0x1F : need == 2 ? 0x0F : 0x07);
        bool good = true;
        for (int left = need - 1; left >= 0 && good; --left) {
            // The XOR maps 80 to BF onto 0 to 3F and any other byte to 40 or more. Such a byte is
            // not consumed, so E4 41 42 gives U+FFFD, 'A', 'B'.
            const unsigned bits = s[i] ^ 0x80u;
            if (bits >= 0x40) {
                good = false;
                break;
            }
            value = (value << 6) | bits;
            ++i;
            // The limits are the code point's limits shifted right by the bits still to come: 12,
            // then 6, then none. E0 80 80 fails at its first continuation byte, which is already
            // taken, and the last 80 then gives a second U+FFFD.
            if (left == 2)
                good = value >= 0x10 && value < 0x110;
            else if (left == 1)
                good = value >= 0x20 && !(value >= (0xD800 >> 6) && value <= (0xDFFF >> 6));
            else
                good = value >= 0x80;
        }
        if (!good) {
            units.push_back(kReplacement);
            valid = false;
        } else if (value >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction, which gives D83D and DE00.
            units.push_back(0xD800 + ((value - 0x10000) >> 10));
            units.push_back(0xDC00 + ((value - 0x10000) & 0x3FF));
        } else {
            units.push_back(value);
        }
    }
    return valid;
}

void EncodeUtf8(const wchar_t* w, int size, std::vector<unsigned char>& bytes)
{
    for (int i = 0; i < size; ++i) {
        // wchar_t may be wider than 16 bits on the host, so only the low 16 bits count as the
        // unit.
        unsigned u = static_cast<unsigned>(w[i]) & 0xFFFF;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < size && (static_cast<unsigned>(w[i + 1]) & 0xFC00) == 0xDC00) {
            u = 0x10000 + ((u - 0xD800) << 10) + ((static_cast<unsigned>(w[i + 1]) & 0xFFFF) - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its partner is written as EF BF BD.
            u = kReplacement;
        }
        if (u < 0x80) {
            bytes.push_back(static_cast<unsigned char>(u));
        } else if (u < 0x800) {
            bytes.push_back(static_cast<unsigned char>(0xC0 | (u >> 6)));
            bytes.push_back(static_cast<unsigned char>(0x80 | (u & 0x3F)));
        } else if (u < 0x10000) {
            bytes.push_back(static_cast<unsigned char>(0xE0 | (u >> 12)));
            bytes.push_back(static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F)));
            bytes.push_back(static_cast<unsigned char>(0x80 | (u & 0x3F)));
        } else {
            bytes.push_back(static_cast<unsigned char>(0xF0 | (u >> 18)));
            bytes.push_back(static_cast<unsigned char>(0x80 | ((u >> 12) & 0x3F)));
            bytes.push_back(static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F)));
            bytes.push_back(static_cast<unsigned char>(0x80 | (u & 0x3F)));
        }
    }
}

std::vector<unsigned short> CompareForm(const wchar_t* s, int size)
{
    // Only a negative size stops at the NUL; with a given size the units after a NUL are compared
    // as well.
    if (size < 0)
        for (size = 0; s[size];)
            ++size;
    const std::vector<unsigned short>& forms = CompareForms();
    std::vector<unsigned short> form;
    for (int i = 0; i < size; ++i)
        if (const unsigned short f = forms[static_cast<unsigned>(s[i]) & 0xFFFF])
            form.push_back(f);
    return form;
}

} // namespace

bool IsLeadByte936(unsigned char byte)
{
    return t::kLeadByte[byte] != 0;
}

int ToWide(unsigned codePage, bool strict, const char* bytes, int size, wchar_t* wide, int capacity)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    std::vector<unsigned> units;
    bool valid = true;
    if (codePage == kUtf8) {
        valid = DecodeUtf8(s, size, units);
    } else {
        for (int i = 0; i < size; ++i) {
            // A lead byte before a NUL, or at the end, stands alone.
            if (t::kLeadByte[s[i]] && i + 1 < size && s[i + 1] != 0) {
                // An invalid pair still takes both bytes and gives the table's unit; validity
                // matters only to a strict call.
                valid = valid && PairValid(s[i], s[i + 1]);
                units.push_back(t::kPair[(s[i] - t::kFirstLead) * 256 + s[i + 1]]);
                ++i;
            } else {
                valid = valid && t::kSingleValid[s[i]];
                units.push_back(t::kSingle[s[i]]);
            }
        }
    }
    // One bad piece refuses the whole text, even when the caller only asks for the count.
    if (strict && !valid)
        return 0;
    return Deliver(units, wide, capacity);
}

int FromWide(unsigned codePage, bool exact, const wchar_t* wide, int size, char* bytes, int capacity, bool* usedDefault)
{
    std::vector<unsigned char> out;
    bool defaulted = false;
    if (codePage == kUtf8) {
        EncodeUtf8(wide, size, out);
    } else {
        const std::vector<Back>& back = BackTable();
        for (int i = 0; i < size; ++i) {
            const Back& b = back[static_cast<unsigned>(wide[i]) & 0xFFFF];
            const unsigned code = exact ? b.exactCode : b.code;
            // Without look-alikes the default is reported; with them only a '?' that is not one.
            defaulted = defaulted || (exact ? b.exactDefault : code == '?' && wide[i] != L'?');
            // A two-byte code goes out lead byte first: 0x8140 becomes 81 40.
            if (code > 0xFF)
                out.push_back(static_cast<unsigned char>(code >> 8));
            out.push_back(static_cast<unsigned char>(code & 0xFF));
        }
    }
    // Set before delivery, so it is filled in even when the buffer proves too small. For UTF-8 it
    // is false even if a lone surrogate was replaced.
    if (usedDefault)
        *usedDefault = codePage != kUtf8 && defaulted;
    return Deliver(out, bytes, capacity);
}

bool AnsiEqualIgnoringCase(const char* a, int aSize, const char* b, int bSize)
{
    // Code page 936 gives at most one unit per byte, so the byte count is capacity enough and the
    // conversion cannot fail for lack of room.
    std::vector<wchar_t> wa(static_cast<size_t>(aSize) + 1), wb(static_cast<size_t>(bSize) + 1);
    const int na = ToWide(936, false, a, aSize, wa.data(), aSize);
    const int nb = ToWide(936, false, b, bSize, wb.data(), bSize);
    return WideEqualIgnoringCase(wa.data(), na, wb.data(), nb);
}

bool WideEqualIgnoringCase(const wchar_t* a, int aSize, const wchar_t* b, int bSize)
{
    // Ignored units are gone from both forms, so texts of different lengths can be equal, and one
    // made only of ignored units equals the empty text.
    return CompareForm(a, aSize) == CompareForm(b, bSize);
}

} // namespace hosttext
