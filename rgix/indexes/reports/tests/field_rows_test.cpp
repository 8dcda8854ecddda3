// Field-table rows: sorted by parcel number as text, cut to the columns of a field set and closed
// by a total row; the codes of statistics categories.
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/tests/string_lists.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/common/category_codes.h"
#include "rgix/common/parcel_table_heads.h"
#include "rgix/indexes/reports/field_tables.h"

namespace {

TEST(FieldTableRows, SortByNumberAsTextKeepingTheFirstOfEqualNumbersFirst) {
  // The first column holds each row's old position, so the result shows which of the equal numbers
  // "a-10" and "A-10" came first. Both precede "A-2" because '1' sorts before '2'.
  CStringArray cells =
      listOf({L"0", L"A-2", L"1", L"a-10", L"2", L"B-1", L"3", L"A-10", L"4", L"A-1"});
  rgix::M_SortRowsByLandNo(cells, 2);
  EXPECT_EQ(
      entries(cells),
      entries(listOf({L"4", L"A-1", L"1", L"a-10", L"3", L"A-10", L"0", L"A-2", L"2", L"B-1"})));
  // Three cells are no whole number of two-column rows, so the array must come back unchanged.
  CStringArray ragged = listOf({L"0", L"B", L"1"});
  rgix::M_SortRowsByLandNo(ragged, 2);
  EXPECT_EQ(entries(ragged), entries(listOf({L"0", L"B", L"1"})));
}

TEST(FieldTableRows, TheTotalRowSumsByKind) {
  CUIntArray kinds;
  // One kind per column: the label column, whole numbers, two decimals and unsummed. The last
  // total is therefore empty despite its two 9s.
  for (UINT k : {0u, 1u, 2u, 0u}) kinds.Add(k);
  CStringArray cells = listOf({L"x", L"3", L"1.005", L"9", L"y", L"4.6", L"12abc", L"9"});
  rgix::M_AddTotalRow(kinds, cells, 4);
  ASSERT_EQ(cells.GetSize(), 12);
  EXPECT_EQ(entries(cells).back(), L"");
  EXPECT_EQ(cells[8], CString(L"总计"));
  EXPECT_EQ(cells[9], CString(L"8"));  // 7.6 as a whole number
  // "12abc" counts as 12, so the sum is 1.005 + 12, shown with two decimals.
  EXPECT_EQ(cells[10], CString(L"13.00"));
}

TEST(FieldTableRows, AFieldSetNumbersRowsLeavesNegativeColumnsEmptyAndDropsOnesPastTheRow) {
  CStringArray heads;
  CUIntArray kinds;
  rgix::M_GetLandFieldHeads(heads, kinds);
  ASSERT_EQ(heads.GetSize(), 69);
  ASSERT_EQ(kinds[16], 2u);
  CStringArray cells;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 69; ++c)
      cells.Add(c == 1    ? CString(L"A-0") + wchar_t(L'1' + r)
                : c == 16 ? CString(L"100.50")
                          : CString(L"7"));
  // Column 69 is one past the last, 68, so its pair vanishes, while -1 keeps an empty column. The
  // area total is 3 * 100.50 = 301.50.
  const CStringArray pairs =
      listOf({L"编号", L"1", L"空", L"-1", L"序", L"0", L"外", L"69", L"面积", L"16"});
  CStringArray outHeads, outCells;
  ASSERT_EQ(rgix::M_MakeFieldSetTable(pairs, kinds, cells, outHeads, outCells), 1);
  EXPECT_EQ(entries(outHeads), entries(listOf({L"编号", L"空", L"序", L"面积"})));
  EXPECT_EQ(entries(outCells),
            entries(listOf({L"A-01", L"", L"1", L"100.50", L"A-02", L"", L"2", L"100.50", L"A-03",
                            L"", L"3", L"100.50", L"总计", L"", L"", L"301.50"})));
  // With its only pair dropped, no column is left and the answer is 0.
  EXPECT_EQ(rgix::M_MakeFieldSetTable(listOf({L"外", L"70"}), kinds, cells, outHeads, outCells), 0);
}

TEST(CodesByStatType, TakesCategoryByCategoryInTableOrder) {
  TestDist dist;
  std::string bytes;
  // Uses the real code table from the source tree, copied into the test's own data folder.
  ASSERT_TRUE(readWholeFile(
      joinPath(CString(PXA_SOURCE_DIR), CString(L"dist/data/Code2011/LandCode.dat")), bytes));
  dist.write(L"data/Code2011/LandCode.dat", {bytes.begin(), bytes.end()});
  CStringArray codes;
  EXPECT_EQ(rgix::M_GetCodesByStatType({}, codes), 0);
  // The categories are given in descending order on purpose: U21 of 11 must come before U11 of 10.
  ASSERT_EQ(rgix::M_GetCodesByStatType({11, 10}, codes), 1);
  ASSERT_GE(codes.GetSize(), 2);
  EXPECT_EQ(codes[0], CString(L"U21"));
  EXPECT_EQ(entries(codes).back(), L"U11");
  codes.RemoveAll();
  EXPECT_EQ(rgix::M_GetCodesByStatType({99}, codes), 0);
  EXPECT_EQ(codes.GetSize(), 0);
}

}  // namespace
