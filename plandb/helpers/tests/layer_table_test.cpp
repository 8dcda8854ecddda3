/*
 * Checks the table that links layer keys to layer names, linetypes and colours. Files of chosen
 * bytes are written to a test folder and read through the lookups, by key and by layer name, or
 * straight into a caller's lists. The lookups share rows that are kept once read, while
 * M_ReadLayFile reads the file on each call. A lookup that finds nothing returns 0 but still fills
 * its outputs with the name asked for, CONTINUOUS and colour 7.
 */
#include <gtest/gtest.h>

#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

constexpr const wchar_t* kLayerFile2011 = L"data/Code2011/layerParm.dat";

// The third row repeats the first key in lower case with other values, so a lookup that took the
// last match or minded case would be noticed.
std::vector<std::uint8_t> standardTable() {
  return ArchiveBytes()
      .int32(4)
      .row(L"KZ-KZB", L"控制指标", L"CONTINUOUS", 3)
      .row(L"HX-BACK", L"后退线", L"DASHED", 0xC2FF0000)
      .row(L"kz-kzb", L"重复的键", L"HIDDEN", 5)
      .row(L"YL-R2", L"二类居住", L"", 0xC2FFFF00)
      .bytes();
}

struct Lookup {
  int result;
  CString layer, linetype;
  unsigned long colour;
};

Lookup forward(const wchar_t* key) {
  // Zeroed first, so a colour the lookup failed to set would read as 0 and not as a chance value.
  Lookup l{};
  l.result = M_GetLayTxtClrTyp(key, l.layer, l.linetype, l.colour);
  return l;
}

TEST(LayerTable, ForwardLookupByKey) {
  TestDist dist;
  dist.write(kLayerFile2011, standardTable());
  struct Case {
    const wchar_t* key;
    int result;
    const wchar_t* layer;
    const wchar_t* linetype;
    unsigned long colour;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"KZ-KZB", 1, L"控制指标", L"CONTINUOUS", 3},  // the first of two rows
           {L"kz-kzb", 1, L"控制指标", L"CONTINUOUS", 3},  // case does not count
           {L"HX-BACK", 1, L"后退线", L"DASHED", 0xC2FF0000},
           {L"YL-r2", 1, L"二类居住", L"", 0xC2FFFF00},
           {L"DL-FZX", 0, L"DL-FZX", L"CONTINUOUS", 7},  // missing: the defaults
           {L"", 0, L"", L"CONTINUOUS", 7},
       }) {
    const Lookup l = forward(c.key);
    EXPECT_EQ(l.result, c.result) << c.key;
    EXPECT_EQ(l.layer, c.layer) << c.key;
    EXPECT_EQ(l.linetype, c.linetype) << c.key;
    EXPECT_EQ(l.colour, c.colour) << c.key;
  }
}

// A land-use key without a row keeps its own name and takes the colour and linetype of the row of
// its nearest parent code; by layer name the same.
TEST(LayerTable, ALandUseKeyWithoutARowTakesItsNearestParentsRow) {
  // Rows read earlier stay in memory, so they are dropped before this test's own file is written.
  plandb::resetLayerTable();
  TestDist dist;
  dist.write(kLayerFile2011, ArchiveBytes()
                                 .int32(3)
                                 .row(L"YD-R", L"YD-R", L"DASHED", 2)
                                 .row(L"YD-R2", L"YD-R2", L"CONTINUOUS", 0xC2FFFF00)
                                 .row(L"YD-CODE", L"代码", L"CONTINUOUS", 7)
                                 .bytes());
  struct Case {
    const wchar_t* key;
    int result;
    const wchar_t* linetype;
    unsigned long colour;
  };
  // The code is shortened from its end: YD-R21 finds YD-R2 before YD-R is tried, and yd-r9 falls
  // back to YD-R with colour 2. YD-G1 has no shorter code with a row and gets the defaults.
  for (const Case& c : std::initializer_list<Case>{
           {L"YD-R21", 1, L"CONTINUOUS", 0xC2FFFF00},  // R2 before R
           {L"yd-r9", 1, L"DASHED", 2},
           {L"YD-G1", 0, L"CONTINUOUS", 7},   // no parent row
           {L"YL-R21", 0, L"CONTINUOUS", 7},  // not a land-use key
       }) {
    const Lookup l = forward(c.key);
    EXPECT_EQ(l.result, c.result) << c.key;
    // The layer is the key as it was typed, not the parent's name: yd-r9 stays in lower case.
    EXPECT_EQ(l.layer, c.key) << c.key;
    EXPECT_EQ(l.linetype, c.linetype) << c.key;
    EXPECT_EQ(l.colour, c.colour) << c.key;
  }
  EXPECT_EQ(forward(L"YD-CODE").layer, L"代码");  // a row of its own wins
  CString key, linetype;
  unsigned long colour = 0;
  EXPECT_EQ(M_GetOldLayTxtClrTyp(L"YD-R21", key, linetype, colour), 1);
  EXPECT_EQ(key, L"YD-R21");
  EXPECT_EQ(colour, 0xC2FFFF00ul);
  // Drops the land-use rows again, so later lookups do not find them in memory.
  plandb::resetLayerTable();
}

TEST(LayerTable, BackwardLookupByLayerName) {
  TestDist dist;
  dist.write(kLayerFile2011, standardTable());
  CString key, linetype;
  unsigned long colour = 0;
  EXPECT_EQ(M_GetOldLayTxtClrTyp(L"后退线", key, linetype, colour), 1);
  EXPECT_EQ(key, L"HX-BACK");
  EXPECT_EQ(linetype, L"DASHED");
  EXPECT_EQ(colour, 0xC2FF0000ul);
  // The layer name itself comes back as the key, so the result alone tells a missing row from a
  // layer named like its key.
  EXPECT_EQ(M_GetOldLayTxtClrTyp(L"其他", key, linetype, colour), 0);
  EXPECT_EQ(key, L"其他");
  EXPECT_EQ(linetype, L"CONTINUOUS");
  EXPECT_EQ(colour, 7ul);
  EXPECT_EQ(M_GetOldLayerText(L"二类居住"), L"YL-R2");
  EXPECT_EQ(M_GetOldLayerText(L"其他"), L"其他");
}

TEST(LayerTable, TheTableIsReadOnceItHoldsRows) {
  TestDist dist;
  EXPECT_EQ(forward(L"KZ-KZB").result, 0);  // no file yet: every lookup tries again
  dist.write(kLayerFile2011, standardTable());
  EXPECT_EQ(forward(L"KZ-KZB").layer, L"控制指标");

  // Both the file's content and the folder setting change after the rows were read; the lookup
  // must notice neither.
  dist.write(kLayerFile2011, ArchiveBytes().int32(1).row(L"KZ-KZB", L"新名字", L"", 1).bytes());
  dist.registry().set(L"CodeType", L"1");
  EXPECT_EQ(forward(L"KZ-KZB").layer, L"控制指标");  // neither the new file nor the new folder

  CStringArray rows;
  CDWordArray colours;
  // The call follows the current setting, so it looks in the new folder, unlike the lookups that
  // answer from memory.
  EXPECT_EQ(M_ReadLayFile(rows, colours), 0);  // the 1990 folder has no table
  dist.registry().set(L"CodeType", L"0");
  EXPECT_EQ(M_ReadLayFile(rows, colours), 1);  // a caller's own lists are read afresh
  ASSERT_EQ(rows.GetSize(), 3);
  EXPECT_EQ(rows[1], L"新名字");
  EXPECT_EQ(forward(L"KZ-KZB").layer, L"控制指标");  // and the cache is untouched
}

TEST(LayerTable, ReadingFilesOfEveryShape) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int result;
    int rows;
  };
  // Whole rows read before the data ends are kept: with two bytes cut off, only the first of two
  // rows counts, and a count of 1000000 stops after the one row present. A negative count reads
  // none. The result is 1 as soon as one row was read.
  for (const Case& c : std::initializer_list<Case>{
           {"two rows",
            ArchiveBytes().int32(2).row(L"A", L"a", L"", 1).row(L"B", L"b", L"X", 2).bytes(), 1, 2},
           {"no rows", ArchiveBytes().int32(0).bytes(), 0, 0},
           {"empty file", {}, 0, 0},
           {"ends inside the second row",
            ArchiveBytes()
                .int32(2)
                .row(L"A", L"a", L"", 1)
                .row(L"B", L"b", L"X", 2)
                .truncate(2)
                .bytes(),
            1, 1},
           {"count beyond the rows", ArchiveBytes().int32(1000000).row(L"A", L"a", L"", 1).bytes(),
            1, 1},
           {"negative count", ArchiveBytes().int32(0xFFFFFFFF).row(L"A", L"a", L"", 1).bytes(), 0,
            0},
           {"8-bit strings",
            ArchiveBytes().int32(1).ansi("YD-R").ansi("\xBE\xD3\xD7\xA1").ansi("").int32(4).bytes(),
            1, 1},
       }) {
    TestDist dist;
    dist.write(kLayerFile2011, c.bytes);
    CStringArray rows;
    // An old entry that must be gone afterwards, even when the read returns 0: the expected size
    // is then 0.
    rows.Add(L"old");
    CDWordArray colours;
    EXPECT_EQ(M_ReadLayFile(rows, colours), c.result) << c.name;
    // A row takes three strings, key, layer name and linetype, but only one colour. Row i
    // therefore starts at 3 * i in the strings and at i in the colours.
    EXPECT_EQ(rows.GetSize(), 3 * c.rows) << c.name;
    EXPECT_EQ(colours.GetSize(), c.rows) << c.name;
    // Entry 1 is the first row's layer name, which must come out as wide text although the file
    // holds it in 8-bit form.
    if (std::string(c.name) == "8-bit strings") { EXPECT_EQ(rows[1], L"居住"); }
  }
}

}  // namespace
