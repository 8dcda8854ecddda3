/*
 * Checks how the layer table is stored and worked on: its rows go to the binary parameter file and
 * back, colours go to and from text, rows are sorted, and rows are added for land-use codes. The
 * file tests build their bytes with ArchiveBytes, put them in a TestDist folder or have a table
 * saved there, and compare raw bytes, so a reader and writer that share the same mistake still
 * fail. The TestDist object has to be alive before a layer function uses the data folder. A table
 * is a set of parallel arrays (keys, names, colours, linetypes) in which one index is one row.
 */
#include "layer/layers/layer_table.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

constexpr const wchar_t* kTableFile = L"data/Code2011/layerParm.dat";

std::vector<std::uint8_t> fileBytes(const TestDist& dist) {
  std::string bytes;
  readWholeFile(joinPath(dist.path(), kTableFile), bytes);
  return {bytes.begin(), bytes.end()};
}

// The length prefix of a marked string: one byte below 255, FF and 16 bits below 0xFFFE, else
// FF FFFF and 32 bits.
std::vector<std::uint8_t> markedLength(std::uint32_t n) {
  // The three marker bytes come first in every form. 254 gives FF FE FF FE, 255 gives FF FE FF FF
  // FF 00, and 65534 gives FF FE FF FF FF FF FE FF 00 00, low byte first.
  std::vector<std::uint8_t> b{0xFF, 0xFE, 0xFF};
  if (n < 255) {
    b.push_back(std::uint8_t(n));
  } else if (n < 0xFFFE) {
    b.insert(b.end(), {0xFF, std::uint8_t(n), std::uint8_t(n >> 8)});
  } else {
    b.insert(b.end(), {0xFF, 0xFF, 0xFF});
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(n >> (8 * i)));
  }
  return b;
}

TEST(LayerParmFile, SavedItemByItemAndReloadedToTheSameBytes) {
  TestDist dist;
  // No fixture is written here, so the folder must be made first; a save into a missing folder
  // fails.
  makeFolders(joinPath(dist.path(), L"data/Code2011"));
  layer::LayerTable table;
  table.add(L"DL-HX", L"道路红线", 0xC3000001, L"CONTINUOUS");
  table.add(L"HX-BACK", L"后退线", 0xC2FF8000, L"");
  CString why;
  ASSERT_TRUE(layer::saveLayerTable(layer::layerFilePath(), table, why)) << why.GetString();
  // The file order differs from the order of add(): the linetype is stored before the colour.
  const auto expected = ArchiveBytes()
                            .int32(2)
                            .row(L"DL-HX", L"道路红线", L"CONTINUOUS", 0xC3000001)
                            .row(L"HX-BACK", L"后退线", L"", 0xC2FF8000)
                            .bytes();
  EXPECT_EQ(fileBytes(dist), expected);
  layer::LayerTable again;
  // The second save starts from what was read, so a field lost or altered on loading shows up as a
  // byte difference.
  ASSERT_TRUE(layer::loadLayerTable(again).complete());
  ASSERT_TRUE(layer::saveLayerTable(layer::layerFilePath(), again, why));
  EXPECT_EQ(fileBytes(dist), expected);
}

// 8-bit strings read in the system code page are written back in the marked UTF-16 form, each
// length in its own prefix form.
TEST(LayerParmFile, EightBitAndLongStringsComeBackMarkedWithTheirLengthForms) {
  TestDist dist;
  // These lengths sit on the edges of the prefix forms: 254 is the last with one byte, 255 the
  // first with 16 bits, 65534 the first with 32 bits.
  for (std::uint32_t length : {254u, 255u, 65534u}) {
    // The row is put together by hand because it mixes forms: an 8-bit key, a marked UTF-16 name,
    // then an 8-bit empty linetype and the colour.
    std::vector<std::uint8_t> fixture = ArchiveBytes().int32(1).ansi("\xB5\xC0").bytes();
    const std::vector<std::uint8_t> prefix = markedLength(length);
    fixture.insert(fixture.end(), prefix.begin(), prefix.end());
    for (std::uint32_t i = 0; i < length; ++i) fixture.insert(fixture.end(), {0x42, 0x5C});  // 层
    const std::vector<std::uint8_t> tail = ArchiveBytes().ansi("").int32(0xC3000005).bytes();
    fixture.insert(fixture.end(), tail.begin(), tail.end());
    dist.write(kTableFile, fixture);
    layer::LayerTable table;
    ASSERT_TRUE(layer::loadLayerTable(table).complete()) << length;
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table.keys[0], L"道") << length;
    EXPECT_EQ(table.names[0].GetLength(), int(length));
    const std::vector<std::uint8_t> bytes = layer::layerTableBytes(table);
    // count 4, key FF FE FF 01 + 2 bytes, then the name's prefix
    ASSERT_GT(bytes.size(), 10 + prefix.size());
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), bytes.begin() + 10)) << length;
    // Count, key, name prefix, two bytes per character, the empty linetype as FF FE FF 00, and the
    // colour. For 254 characters that is 4 + 6 + 4 + 508 + 4 + 4 = 530.
    EXPECT_EQ(bytes.size(), 4 + 6 + prefix.size() + 2 * length + 4 + 4);
  }
}

TEST(LayerParmFile, DamageKeepsTheWholeRowsBeforeItAndDuplicateKeysKeepTheFirst) {
  TestDist dist;
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::vector<const wchar_t*> names;
  };
  // The second key equals the first except for case, so its row is dropped and the first name
  // stays.
  const auto two = ArchiveBytes()
                       .int32(3)
                       .row(L"KZ-KZB", L"控制指标", L"", 2)
                       .row(L"kz-kzb", L"重复", L"", 3)
                       .row(L"TX-TUK", L"图框", L"", 7);
  // The filed count is only an upper limit: 1000 with one row present gives that row, and 2 with
  // nothing after it gives an empty table.
  for (const Case& c : std::initializer_list<Case>{
           {two.bytes(), {L"控制指标", L"图框"}},
           {ArchiveBytes(two).truncate(2).bytes(), {L"控制指标"}},  // cut in the last colour
           {ArchiveBytes().int32(1000).row(L"A", L"甲", L"", 1).bytes(), {L"甲"}},
           {ArchiveBytes().int32(2).bytes(), {}},
       }) {
    dist.write(kTableFile, c.bytes);
    layer::LayerTable table;
    layer::loadLayerTable(table);
    ASSERT_EQ(table.size(), int(c.names.size()));
    for (int i = 0; i < table.size(); ++i) EXPECT_EQ(table.names[i], c.names[i]);
  }
}

// The old file stays when the new one cannot be written.
TEST(LayerParmFile, AFailedSaveLeavesTheOldFile) {
  TestDist dist;
  dist.write(kTableFile, ArchiveBytes().int32(0).bytes());
  layer::LayerTable table;
  table.add(L"A", L"甲", layer::kWhiteIndex, L"");
  CString why;
  EXPECT_FALSE(
      layer::saveLayerTable(joinPath(dist.path(), L"missing/folder/layerParm.dat"), table, why));
  EXPECT_FALSE(why.IsEmpty());
  // Without its colours the table has a key and a name but no matching colour, and such a table
  // must not be saved.
  table.colours.RemoveAll();
  // This save aims at the real file, so the byte comparison after it shows that a refused save
  // leaves the contents alone.
  EXPECT_FALSE(layer::saveLayerTable(layer::layerFilePath(), table, why));
  EXPECT_EQ(fileBytes(dist), ArchiveBytes().int32(0).bytes());
}

TEST(LayerColours, TextsBothWays) {
  struct Case {
    const wchar_t* text;
    wchar_t separator;
    DWORD colour;
  };
  // The top byte tells the kind of colour: C2 is followed by red, green and blue, C3 by an index.
  // Text with the separator but not exactly three parts gives 0. In the modulo case 300 becomes
  // 44, hex 2C, and 256 becomes 0.
  for (const Case& c : std::initializer_list<Case>{
           {L"255;0;0", L';', 0xC2FF0000},
           {L"12", L';', 0xC300000C},
           {L"1;2", L';', 0},
           {L"1;2;3;4", L';', 0},
           {L"", L';', 0},
           {L"300,256,7", L',', 0xC22C0007},  // each part modulo 256
           {L"255,0,0", L';', 0xC30000FF},    // no ';': the index of the leading number
       }) {
    EXPECT_EQ(layer::parseColourText(c.text, c.separator), c.colour) << c.text;
  }
  // Formatting puts commas between the parts, so parsing the text back needs ',' as the separator.
  // A top byte other than C2 or C3, as in the third check, gives empty text.
  EXPECT_EQ(layer::formatColourText(0xC2FF8001), L"255,128,1");
  EXPECT_EQ(layer::formatColourText(0xC3000007), L"7");
  EXPECT_EQ(layer::formatColourText(0xC1000007), L"");
  EXPECT_EQ(layer::colourCellRgb(0xC2000000), RGB(255, 255, 255));  // black shows white
  EXPECT_EQ(layer::colourCellRgb(0xC2FF0000), RGB(255, 0, 0));
  EXPECT_EQ(layer::colourCellRgb(0xC3000001), RGB(255, 0, 0));
}

TEST(LayerTableRows, SortByKeyWithoutRegardToCaseKeepingEqualKeysInOrder) {
  layer::LayerTable table;
  // The two spellings of one key go in lower case first and must come out that way round. A sort
  // that minds case would put both upper-case keys ahead of the others.
  for (const wchar_t* key : {L"tx-tuk", L"DL-HX", L"TX-TUK", L"dl-bx"}) table.add(key, key, 7, L"");
  layer::sortRows(table);
  std::vector<CString> keys;
  for (int i = 0; i < table.size(); ++i) keys.push_back(table.keys[i]);
  EXPECT_EQ(keys, (std::vector<CString>{L"dl-bx", L"DL-HX", L"tx-tuk", L"TX-TUK"}));
}

// A code node of `columns` texts: its code, and its category in column 15 when there is one.
plandb::LandCodeNode codeNode(const wchar_t* code, const wchar_t* category, int columns,
                              std::vector<plandb::LandCodeNode> children = {}) {
  plandb::LandCodeNode node;
  node.columns.assign(size_t(columns), CString());
  node.columns[0] = code;
  // Index 15 exists only from 16 columns on; with 15 the category is dropped instead of written
  // past the end.
  if (columns > 15) node.columns[15] = category;
  // Must be read before the move below, which leaves the parameter empty.
  node.hasChildren = !children.empty();
  node.children = std::move(children);
  return node;
}

std::vector<CString> landUseKeys(int columns) {
  TestDist dist;
  // R1, M1 and G are of category 23, and M11 hangs below the left-out M1. Code "m" and the row
  // "yd-M" added below differ in case, so the match has to ignore it.
  const std::vector<plandb::LandCodeNode> tree{
      codeNode(L"R", L"", columns,
               {codeNode(L"R1", L"23", columns), codeNode(L"R2", L"1", columns)}),
      codeNode(L"m", L"", columns,
               {codeNode(L"M1", L"23", columns, {codeNode(L"M11", L"", columns)})}),
      codeNode(L"G", L"23", columns)};
  const std::vector<BYTE> bytes = plandb::landCodeBytes(tree, columns);
  // The tree reaches addLandUseRows through this file, so it must be written before that call.
  dist.write(L"data/Code2011/LandCode.dat", {bytes.begin(), bytes.end()});
  layer::LayerTable table;
  table.add(L"yd-M", L"工业", 0xC3000001, L"HIDDEN");
  layer::addLandUseRows(table);
  EXPECT_EQ(table.names[0], L"工业");  // the row there already is untouched
  EXPECT_EQ(table.colours[0], 0xC3000001u);
  // A code below M takes the colour and linetype of its row; the others have no parent row.
  std::vector<CString> keys;
  // Row 0 is the one added by hand; new rows follow it. M1 has no row, so M11 takes its colour and
  // linetype from yd-M, two levels up.
  for (int i = 1; i < table.size(); ++i) {
    const bool belowM = table.keys[i].Left(4) == L"YD-M";
    EXPECT_EQ(table.names[i], table.keys[i]);
    EXPECT_EQ(table.colours[i], belowM ? 0xC3000001u : layer::kWhiteIndex);
    EXPECT_EQ(table.linetypes[i], belowM ? L"HIDDEN" : L"CONTINUOUS");
    keys.push_back(table.keys[i]);
  }
  return keys;
}

// Every depth counts, in the file's order; codes of category "23" and keys there already do not.
TEST(LandUseRows, OneRowACodeOutsideCategory23) {
  // R and R2 are added, R1 is skipped, m is there already, M1 is skipped but its child M11 is
  // still visited, and G is skipped.
  EXPECT_EQ(landUseKeys(19), (std::vector<CString>{L"YD-R", L"YD-R2", L"YD-M11"}));
  EXPECT_EQ(landUseKeys(15), std::vector<CString>{});  // no category column: no rows
}

}  // namespace
