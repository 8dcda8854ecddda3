// rainparm.dat: its bytes, its reader's refusals, the built-in rows and the lookups.
#include "plandb/helpers/rain/rain_table.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/rain/rain_parm_dialog.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using plandb::rain::RainTable;

class RainFile : public ::testing::Test {
 protected:
  RainFile() { makeFolders(joinPath(dist.path(), L"data/Code2011")); }
  void write(const ArchiveBytes& bytes) {
    dist.write(L"data/Code2011/rainparm.dat", bytes.bytes());
  }
  CString path() const { return joinPath(dist.path(), L"data/Code2011/rainparm.dat"); }
  std::vector<std::uint8_t> fileBytes() const {
    CFile file(path(), CFile::modeRead);
    std::vector<std::uint8_t> bytes(std::size_t(file.GetLength()));
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
  }

  TestDist dist;
};

RainTable table(std::vector<CString> head, std::vector<CString> cells) {
  return RainTable{std::move(head), std::move(cells)};
}

TEST(RainTable, TheBuiltInRowsUnderTheStandardHead) {
  const RainTable t = plandb::rain::M_DefaultRainTable();
  ASSERT_EQ(t.head.size(), 8u);
  EXPECT_EQ(t.head[0], L"城市");
  EXPECT_EQ(t.head[7], L"省份");
  ASSERT_EQ(t.rows(), 14);
  const std::vector<CString> chengzhou = {L"澄州",  L"2150.500", L"13.275", L"0.410",
                                          L"0.685", L"0.000",    L"1",      L"澄南"};
  const int row = plandb::rain::rainRowOfCity(t, L"澄州");
  ASSERT_GE(row, 0);
  for (int j = 0; j < 8; ++j) EXPECT_EQ(t.cell(row, j), chengzhou[j]) << j;
  EXPECT_EQ(t.city(t.rows() - 1), L"石河子");
  EXPECT_EQ(plandb::rain::rainParamsOfRow(t, t.rows() - 1).formula, 4);
}

TEST_F(RainFile, StringsAreMarkedWithTheirLengthInOneOrThreeBytes) {
  const RainTable t = table({CString(std::wstring(300, L'x').c_str()), L"abc"}, {});
  ASSERT_TRUE(plandb::rain::writeRainTable(path(), t));
  const std::vector<std::uint8_t> bytes = fileBytes();
  ASSERT_EQ(bytes.size(), 8u + 6 + 600 + 4 + 6);
  EXPECT_EQ(
      std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 14),
      (std::vector<std::uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 614, bytes.begin() + 618),
            (std::vector<std::uint8_t>{0xFF, 0xFE, 0xFF, 0x03}));
}

TEST_F(RainFile, TheBuiltInTableSavedReadsBackEqual) {
  std::vector<CString> head, cells;
  plandb::rain::CRainParm::DefaultTable(head, cells);
  ASSERT_EQ(plandb::rain::CRainParm::LoadOrSave(head, cells, 1), 1);
  const std::vector<std::uint8_t> bytes = fileBytes();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<std::uint8_t>{8, 0, 0, 0, 112, 0, 0, 0}));
  std::vector<CString> readHead{L"kept"}, readCells;
  ASSERT_EQ(plandb::rain::CRainParm::LoadOrSave(readHead, readCells, 0), 1);
  EXPECT_EQ(readHead, head);
  EXPECT_EQ(readCells, cells);
}

TEST_F(RainFile, AFileIsReadAndWrittenBackByteForByte) {
  std::vector<CString> head, cells;
  plandb::rain::CRainParm::DefaultTable(head, cells);
  cells.push_back(L"");  // a cell of a row cut short, kept by the file all the same
  ASSERT_EQ(plandb::rain::CRainParm::LoadOrSave(head, cells, 1), 1);
  RainTable t;
  ASSERT_TRUE(plandb::rain::readRainTable(path(), t).complete());
  const CString copy = path() + L".copy";
  ASSERT_TRUE(plandb::rain::writeRainTable(copy, t));
  CFile file(copy, CFile::modeRead);
  std::vector<std::uint8_t> bytes(std::size_t(file.GetLength()));
  file.Read(bytes.data(), UINT(bytes.size()));
  EXPECT_EQ(bytes, fileBytes());
}

// A save that cannot be written is told with the file and the system's reason, and leaves what
// held the name: a read-only file, a folder in the file's place.
TEST_F(RainFile, AFailedSaveIsToldAndLeavesTheOldFile) {
  ArchiveBytes old;
  old.int32(1).int32(1).text(L"城市").text(L"澄州");
  write(old);
  ASSERT_EQ(chmod(nativePath(path()).c_str(), 0444), 0);
  const CString told = path() + L": 无法写入文件 (";
  std::vector<CString> head{L"城市"}, cells{L"石河子"};
  CString why;
  EXPECT_EQ(plandb::rain::CRainParm::LoadOrSave(head, cells, 1, &why), 0);
  EXPECT_EQ(why.Find(told), 0) << why;
  EXPECT_GT(why.GetLength(), told.GetLength() + 1) << why;  // the system's reason follows
  EXPECT_EQ(fileBytes(), old.bytes());

  ASSERT_TRUE(removeFile(path()));
  ASSERT_TRUE(makeFolders(path()));
  why.Empty();
  EXPECT_EQ(plandb::rain::CRainParm::LoadOrSave(head, cells, 1, &why), 0);
  EXPECT_EQ(why.Find(told), 0) << why;
  std::wstring reason;
  EXPECT_FALSE(plandb::rain::writeRainTable(path(), table(head, cells), &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_TRUE(folderExists(path()));
}

TEST_F(RainFile, AnUnmarkedStringReadsInTheSystemCodePage) {
  ArchiveBytes bytes;
  bytes.int32(1).int32(1).text(L"城市").ansi("\xB3\xCE\xD6\xDD");  // 澄州 in GBK
  write(bytes);
  RainTable t;
  ASSERT_TRUE(plandb::rain::readRainTable(path(), t).complete());
  ASSERT_EQ(t.cells.size(), 1u);
  EXPECT_EQ(t.cells[0], L"澄州");
}

TEST_F(RainFile, AFileCutShortOrCountingPastItsBytesIsRefusedWhole) {
  ArchiveBytes cut;
  cut.int32(1).int32(2).text(L"城市").text(L"北京").text(L"上海").truncate(1);
  ArchiveBytes counted;
  counted.int32(1).int32(100000).text(L"城市").text(L"北京");
  ArchiveBytes negative;
  negative.int32(-1).int32(0);
  for (const ArchiveBytes* bytes : {&cut, &counted, &negative}) {
    write(*bytes);
    RainTable t = table({L"kept"}, {L"row"});
    EXPECT_TRUE(plandb::rain::readRainTable(path(), t).damaged());
    EXPECT_EQ(t.head, std::vector<CString>{L"kept"});
    EXPECT_EQ(t.cells, std::vector<CString>{L"row"});
  }
  RainTable t = table({L"kept"}, {});
  EXPECT_TRUE(plandb::rain::readRainTable(joinPath(dist.path(), L"none.dat"), t).missing());
  EXPECT_EQ(t.head, std::vector<CString>{L"kept"});
}

TEST(RainTable, LookupsIgnoreCaseTakeWholeRowsAndPassOverNarrowTables) {
  RainTable t = plandb::rain::M_DefaultRainTable();
  t.cells.push_back(L"X");  // a partial last row
  EXPECT_EQ(t.rows(), 14);
  const std::vector<CString> provinces = plandb::rain::rainProvinces(t);
  ASSERT_EQ(provinces.size(), 10u);
  EXPECT_EQ(provinces[2], L"河北");
  EXPECT_EQ(provinces[3], L"河南") << "河南 once, in the order of its first row";
  const std::vector<int> sichuan = plandb::rain::rainRowsOfProvince(t, L"四川");
  ASSERT_EQ(sichuan.size(), 4u);
  EXPECT_EQ(t.city(sichuan[0]), L"泸州");

  RainTable mixed = table({L"城市", L"a", L"b", L"c", L"d", L"e", L"公式", L"省份"},
                          {L"Ab", L"1", L"2", L"3", L"4", L"5", L"2", L"p",  //
                           L"AB", L"9", L"9", L"9", L"9", L"9", L"3", L"P"});
  EXPECT_EQ(plandb::rain::rainProvinces(mixed), std::vector<CString>{L"p"});
  EXPECT_EQ(plandb::rain::rainRowOfCity(mixed, L"ab"), 0) << "the first row of the whole table";
  EXPECT_EQ(plandb::rain::rainRowsOfProvince(mixed, L"P"), (std::vector<int>{0, 1}));
  const plandb::rain::StormParams p = plandb::rain::rainParamsOfRow(mixed, 0);
  EXPECT_EQ(p.a, 1);
  EXPECT_EQ(p.e, 5);
  EXPECT_EQ(p.formula, 1);

  RainTable narrow = table({L"城市", L"a", L"b", L"c", L"d", L"e", L"省份"},
                           {L"Ab", L"1", L"2", L"3", L"4", L"5", L"p"});
  EXPECT_TRUE(plandb::rain::rainProvinces(narrow).empty());
  EXPECT_TRUE(plandb::rain::rainRowsOfProvince(narrow, L"p").empty());
  EXPECT_EQ(plandb::rain::rainRowOfCity(narrow, L"Ab"), -1);
}

}  // namespace
