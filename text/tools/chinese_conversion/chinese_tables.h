// Fan2Jian's four tables, static data of the module kept scrambled: each stored byte is the
// table's byte exclusive-or kTableScramble. The build makes them from text/data/chinese_tables.txt.
#pragma once

namespace text {

inline constexpr unsigned char kTableScramble = 0x5A;

// The simplified and the traditional list: parallel pairs of lead and trail bytes in GBK.
inline constexpr int kPairSlots = 3760;
extern const int kChinesePairCount;
extern const unsigned char kSimplifiedList[2 * kPairSlots];
extern const unsigned char kTraditionalList[2 * kPairSlots];

// 16-bit codes, low byte first: GBK (lead 0x81 to 0xFE, trail 0x41 to 0xFE) to Big5, and Big5
// (lead 0xA1 to 0xFE; trail 0x40 to 0xA0 and 0xA1 to 0xFE in two column runs) to GBK. A code
// without an equivalent maps to itself.
inline constexpr int kGbRows = 126, kGbColumns = 190;
inline constexpr int kBig5Rows = 94, kBig5Columns = 157;
extern const unsigned char kGbToBig5Table[2 * kGbRows * kGbColumns];
extern const unsigned char kBig5ToGbTable[2 * kBig5Rows * kBig5Columns];

}  // namespace text
