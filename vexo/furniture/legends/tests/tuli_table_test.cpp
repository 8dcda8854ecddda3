// TuliParm.dat byte for byte: rows written by hand read back, saved again unchanged, a file that
// breaks off keeping its whole rows.
#include "vexo/furniture/legends/tuli_table.h"

#include "vexo/furniture/legends/tests/legends_fixture.h"

namespace {

using legendstest::Legends;
using Bytes = std::vector<unsigned char>;

// A string in the 16-bit form: FF FE FF, the length, the UTF-16LE units.
Bytes wide(const std::u16string& text) {
  // The length is a single byte counting UTF-16 units, so this helper suits texts of fewer than
  // 255 units; the byte FF would announce a longer length field.
  Bytes b = {0xFF, 0xFE, 0xFF, static_cast<unsigned char>(text.size())};
  for (char16_t c : text) {
    b.push_back(c & 0xFF);
    b.push_back(c >> 8);
  }
  return b;
}
// The lowest byte comes first: 10 becomes 0A 00 00 00.
Bytes int32(int v) {
  const auto u = static_cast<unsigned>(v);
  return {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
          static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
}
Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The count comes first, then three strings and the mask for each row. The mask 10 is 2 + 8, 道路图
// and 水电图.
const Bytes kTwoRows = join({int32(2), wide(u"居住用地"), wide(u"YD-R"), wide(u"0"), int32(1),
                             wide(u"路灯"), wide(u""), wide(u"1"), int32(10)});

// Comparing the saved bytes with the handwritten ones fixes the order of the fields and the 16-bit
// string form, which a mere load after a save would not show.
TEST_F(Legends, RowsWrittenByHandReadBackAndSaveUnchanged) {
  write(vexo::kTuliFile, kTwoRows);
  vexo::TuliTable table;
  EXPECT_TRUE(vexo::LoadTuliParm(table).complete());
  ASSERT_TRUE(table.consistent());
  ASSERT_EQ(table.rows(), 2);
  EXPECT_EQ(table.row(0), (vexo::TuliRow{L"居住用地", L"YD-R", L"0", 1}));
  EXPECT_EQ(table.row(1), (vexo::TuliRow{L"路灯", L"", L"1", 10}));
  ASSERT_TRUE(vexo::SaveTuliParm(table));
  EXPECT_EQ(read(vexo::kTuliFile), kTwoRows);
  EXPECT_TRUE(out.text().empty());
}

// Without the FF FE FF mark a string starts with its length in bytes, so 绿地 has length 4 for two
// characters. The mask 33 is 32 + 1.
TEST_F(Legends, UnmarkedStringsReadAsGbk) {
  // "绿地" in GBK: C2 CC B5 D8.
  write(vexo::kTuliFile, join({int32(1), Bytes{4, 0xC2, 0xCC, 0xB5, 0xD8},
                               Bytes{4, 'Y', 'D', '-', 'G'}, Bytes{1, '0'}, int32(33)}));
  vexo::TuliTable table;
  vexo::LoadTuliParm(table);
  ASSERT_EQ(table.rows(), 1);
  EXPECT_EQ(table.row(0), (vexo::TuliRow{L"绿地", L"YD-G", L"0", 33}));
}

TEST_F(Legends, AFileThatBreaksOffKeepsItsWholeRowsAndSaysSo) {
  struct Case {
    Bytes bytes;
    int rows;
  };
  // One whole row is followed by nothing, by only the name of a second row, or by nothing after a
  // huge count, which must end with the bytes. The last case breaks off within the count itself.
  const Bytes firstRow = join({wide(u"居住用地"), wide(u"YD-R"), wide(u"0"), int32(1)});
  for (const Case& c : std::initializer_list<Case>{
           {join({int32(3), firstRow}), 1},
           {join({int32(2), firstRow, wide(u"路灯")}), 1},
           {join({int32(0x7FFFFFFF), firstRow}), 1},
           {Bytes{2, 0}, 0},
       }) {
    write(vexo::kTuliFile, c.bytes);
    // The output gathers over the cases, so it is emptied for the single line break counted below
    // to belong to this one.
    out.clear();
    vexo::TuliTable table;
    EXPECT_TRUE(vexo::LoadTuliParm(table).damaged());
    EXPECT_EQ(table.rows(), c.rows);
    EXPECT_TRUE(table.consistent());
    EXPECT_NE(out.text().find(L"TuliParm.dat"), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_EQ(std::count(out.text().begin(), out.text().end(), L'\n'), 1) << wideToUtf8(out.text());
  }
}

TEST_F(Legends, AMissingFileIsAnEmptyTableWithoutAWord) {
  vexo::TuliTable table;
  // The row put in beforehand shows that loading empties the table even when there is no file.
  table.append({L"x", L"", L"0", 1});
  EXPECT_TRUE(vexo::LoadTuliParm(table).missing());
  EXPECT_EQ(table.rows(), 0);
  EXPECT_TRUE(out.text().empty());
}

// The check comes before any writing, so not even an empty file may appear.
TEST_F(Legends, AnInconsistentTableIsNotSaved) {
  vexo::TuliTable table;
  table.append({L"x", L"", L"0", 1});
  table.strings.Add(L"stray");
  EXPECT_FALSE(vexo::SaveTuliParm(table));
  EXPECT_FALSE(fileExists((data + vexo::kTuliFile).GetString()));
}

TEST(TuliCategories, MasksAndNames) {
  // Indices 1 and 5 are ticked, giving 2 + 32 = 34.
  const bool none[6] = {}, roadAndOther[6] = {false, true, false, false, false, true};
  EXPECT_EQ(vexo::CategoryMask(none), 32);
  EXPECT_EQ(vexo::CategoryMask(roadAndOther), 34);
  EXPECT_EQ(vexo::CategoryIndex(L"水电图"), 3);
  EXPECT_EQ(vexo::CategoryIndex(L"别的"), -1);
}

}  // namespace
