// The built-in code trees, and the LandCode.dat files the build writes from them.
#include "rgix/parcels/codes/default_trees.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

using plandb::LandCodeTable;
using rgix::LandCodeRow;

// Scans in order and returns the first row with this code, or nullptr. The pointer leads into
// `rows`, so it must not outlive that vector; given a temporary, it holds only to the end of the
// full expression, as in the CR check below.
const LandCodeRow* rowOf(const std::vector<LandCodeRow>& rows, const wchar_t* code) {
  for (const LandCodeRow& row : rows)
    if (row.columns[plandb::kCodeColumn] == code) return &row;
  return nullptr;
}

// Columns 6-13 and 16-18 of a row, as filed.
std::vector<CString> indexesOf(const LandCodeRow& row) {
  // The range stops before kParentColumn, so it yields eight texts; the three from
  // kWaterIndexColumn to the end make eleven, the length of the R2 list expected below. The parent
  // and the category stay out because they differ between rows that share indexes.
  std::vector<CString> texts(row.columns.begin() + plandb::kPlotRatioColumn,
                             row.columns.begin() + plandb::kParentColumn);
  texts.insert(texts.end(), row.columns.begin() + plandb::kWaterIndexColumn, row.columns.end());
  return texts;
}

TEST(DefaultCodeTrees, EachStandardHasItsTree) {
  struct Case {
    int codeType;
    size_t rows;
    const wchar_t* rootName;
    const wchar_t* rootScope;
    const wchar_t* last;
  };
  // Code types 0 and 3 must give the same tree, hence their equal expectations.
  for (const Case& c : std::initializer_list<Case>{
           {0, 111, L"城乡用地", L"城乡总用地", L"E9"},
           {3, 111, L"城乡用地", L"城乡总用地", L"E9"},
           {1, 132, L"总用地", L"总用地", L"E8"},
           {2, 41, L"总用地", L"总用地", L"E7"},
       }) {
    const std::vector<LandCodeRow> rows = rgix::defaultLandCodeRows(c.codeType);
    ASSERT_EQ(rows.size(), c.rows) << c.codeType;
    EXPECT_EQ(rows.front().columns[plandb::kNameColumn], c.rootName);
    EXPECT_EQ(rows.front().columns[plandb::kScopeColumn], c.rootScope);
    EXPECT_EQ(rows.back().columns[plandb::kCodeColumn], c.last);
    const std::vector<plandb::LandCodeNode> tree = rgix::landCodeTree(rows);
    ASSERT_EQ(tree.size(), 1u) << "Z is the only top-level row";
    EXPECT_EQ(tree[0].columns[plandb::kCategoryColumn], L"23");
    for (const LandCodeRow& row : rows) {
      const CString& code = row.columns[plandb::kCodeColumn];
      ASSERT_EQ(row.columns.size(), size_t(plandb::kLandCodeColumns)) << code;
      EXPECT_FALSE(row.columns[plandb::kScopeColumn].IsEmpty()) << code;
      EXPECT_EQ(row.columns[plandb::kPersonsPerHouseholdColumn], L"3.500") << code;
      // The built-in rows state their place by level, so the parent column is blank here. The
      // filed table does carry the parent's code, which the last test of this file works out from
      // the levels.
      EXPECT_EQ(row.columns[plandb::kParentColumn], L"") << code;
    }
    const LandCodeRow* r2 = rowOf(rows, L"R2");
    // ASSERT rather than EXPECT, since the next statement dereferences the pointer.
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(indexesOf(*r2),
              (std::vector<CString>{L"1.200", L"26.000", L"40.000", L"24.000", L"2.000", L"0.300",
                                    L"120.000", L"3.500", L"2.000", L"60.000", L"80.000"}));
  }
}

TEST(DefaultCodeTrees, TheRowsThePartOfTheTreeNames) {
  const std::vector<LandCodeRow> rows = rgix::defaultLandCodeRows(0);
  const LandCodeRow* b41 = rowOf(rows, L"B41");
  ASSERT_NE(b41, nullptr);
  EXPECT_EQ(b41->columns[plandb::kCategoryColumn], L"25");
  const LandCodeRow* a33 = rowOf(rows, L"A33");
  ASSERT_NE(a33, nullptr);
  EXPECT_EQ(a33->columns[plandb::kScopeColumn], L"中学、小学用地");
  EXPECT_EQ(a33->columns[plandb::kPatternColumn], L"PLAST");
  EXPECT_EQ(a33->columns[plandb::kPatternScaleColumn], L"4.000");
  EXPECT_EQ(a33->columns[plandb::kCategoryColumn], L"1");
  EXPECT_EQ(rowOf(rows, L"R2")->columns[plandb::kScopeColumn],
            L"设施较齐全、环境良好，以多、中、高层住宅为主的用地");
  // A row without indexes of its own takes those of its nearest ancestor that has them: S41
  // those of Z, S42 its own, R21 those of R2.
  EXPECT_EQ(indexesOf(*rowOf(rows, L"S41")), indexesOf(rows.front()));
  EXPECT_EQ(rowOf(rows, L"S42")->columns[plandb::kGreenRatioColumn], L"35.000");
  EXPECT_EQ(indexesOf(*rowOf(rows, L"R21")), indexesOf(*rowOf(rows, L"R2")));
  // The temporary vector lives until this whole statement ends, so the pointer into it is still
  // valid when the name is read.
  EXPECT_EQ(rowOf(rgix::defaultLandCodeRows(1), L"CR")->columns[plandb::kNameColumn], L"商住用地");
}

TEST(DefaultCodeTrees, LevelsMakeTheTree) {
  // One column is enough here, because the nesting comes from the levels. R and M at level 2 go
  // under H; E at level 1 ends H's children and becomes its sibling under Z; X at level 0 ends Z
  // and starts a second top-level node.
  auto row = [](int level, const wchar_t* code) { return LandCodeRow{level, {code}}; };
  const std::vector<plandb::LandCodeNode> tree = rgix::landCodeTree(
      {row(0, L"Z"), row(1, L"H"), row(2, L"R"), row(2, L"M"), row(1, L"E"), row(0, L"X")});
  ASSERT_EQ(tree.size(), 2u);
  const plandb::LandCodeNode& z = tree[0];
  EXPECT_TRUE(z.hasChildren);
  ASSERT_EQ(z.children.size(), 2u);
  EXPECT_EQ(z.children[0].columns[0], L"H");
  ASSERT_EQ(z.children[0].children.size(), 2u);
  EXPECT_EQ(z.children[0].children[1].columns[0], L"M");
  EXPECT_FALSE(z.children[0].children[1].hasChildren);
  EXPECT_EQ(z.children[1].columns[0], L"E");
  EXPECT_FALSE(z.children[1].hasChildren);
  EXPECT_FALSE(tree[1].hasChildren);
}

TEST(DefaultCodeTrees, ARowOfTheWrongWidthIsRefused) {
  std::vector<LandCodeRow> rows;
  CString line;
  // The row has a level and two columns where the table needs kLandCodeColumns. The call fails and
  // hands the offending line back through `line`.
  EXPECT_FALSE(rgix::readLandCodeRows("[Code2011]\n0\tZ\tname\n", L"Code2011", rows, line));
  EXPECT_EQ(line, L"0\tZ\tname");
  // The same short row does no harm when another section is asked for: the call succeeds and adds
  // no rows. The check after it also covers the refused call, since both share `rows`.
  EXPECT_TRUE(rgix::readLandCodeRows("[Code2011]\n0\tZ\tname\n", L"Village", rows, line));
  EXPECT_TRUE(rows.empty());
}

TEST(ShippedCodeTables, EveryDataFolderReadsBackAsItsDefaultTree) {
  for (int codeType : {0, 1, 2}) {
    // The registry entries steer LandCodeTable::read: pxadir points it at the source tree's dist
    // folder and CodeType picks the standard. They must be set before read() runs. Type 3 is left
    // out of the loop, as it shares type 0's tree.
    TestRegistry registry;
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    registry.set(L"CodeType", std::to_wstring(codeType).c_str());
    const std::vector<LandCodeRow> rows = rgix::defaultLandCodeRows(codeType);
    LandCodeTable table;
    ASSERT_EQ(table.read(), 1) << codeType;
    ASSERT_EQ(table.columnCount, plandb::kLandCodeColumns);
    // Must be an ASSERT: the loop below indexes `rows` by the table's row number.
    ASSERT_EQ(table.rows(), int(rows.size()));
    std::vector<CString> path;  // the codes of the open rows, by level
    for (int i = 0; i < table.rows(); ++i) {
      // Cutting the path to the row's level drops the codes of the branches that have ended, so
      // its last entry is the parent. With Z, H, R open, a following level 1 row cuts it to Z,
      // takes Z as its parent and then adds its own code. At level 0 the path is empty, and so is
      // the parent.
      path.resize(rows[i].level);
      const CString parent = path.empty() ? CString() : path.back();
      path.push_back(rows[i].columns[plandb::kCodeColumn]);
      for (int column = 0; column < plandb::kLandCodeColumns; ++column) {
        // The parent is the one column the built-in rows leave blank, so its expected text comes
        // from the path instead.
        const CString expected = column == plandb::kParentColumn ? parent : rows[i].columns[column];
        EXPECT_EQ(table.text(i, column), expected)
            << codeType << ' ' << wideToUtf8(path.back().str()) << " column " << column;
      }
    }
  }
}

}  // namespace
