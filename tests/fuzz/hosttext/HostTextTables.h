#pragma once
// The system's answers for code page 936 and for comparisons, as tools/text_tables dumps
// them (HostTextTables.cpp, generated). A code is a single byte, or a lead byte * 256 + its
// trail byte.
namespace hosttext::tables {

constexpr int kFirstLead = 0x81;
constexpr int kLeadCount = 126;

extern const unsigned char kLeadByte[256];
// What each byte converts to alone, and whether a strict conversion takes it.
extern const unsigned short kSingle[256];
extern const unsigned char kSingleValid[256];
// What each lead byte with each trail byte converts to, by (lead - kFirstLead) * 256 +
// trail, and whether a strict conversion takes it (one bit per trail byte).
extern const unsigned short kPair[kLeadCount * 256];
extern const unsigned int kPairValid[kLeadCount * 256 / 32];
// Pairs (character, code): the conversion back where it is not the first valid code that
// converts to the character ('?' when none does).
extern const int kBackExceptionCount;
extern const unsigned short kBackExceptions[];
// Triples (character, code, default used) where the conversion without look-alikes is not
// that code, or '?' with the default used when the code does not convert back.
extern const int kExactExceptionCount;
extern const unsigned short kExactExceptions[];
// The characters a case-insensitive comparison ignores.
extern const int kIgnorableCount;
extern const unsigned short kIgnorable[];
// Pairs (character, smaller character it compares equal to ignoring case).
extern const int kFoldCount;
extern const unsigned short kFolds[];

} // namespace hosttext::tables
