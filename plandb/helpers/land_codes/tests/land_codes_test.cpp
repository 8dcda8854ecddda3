/*
 * Checks the land code reader, its in-memory table and the writer against files built byte by
 * byte. CodeFile lays down records, readFile puts them in a temporary data folder and reads them
 * through M_ReadLandCodes, and the tests compare rows, parents, counts and status. The writer is
 * held to the same builder's bytes, then to a round trip through the reader. The folder fixture
 * has to be alive while a table is read.
 */
#include "plandb/helpers/land_codes/land_codes.h"

#include <gtest/gtest.h>

#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using plandb::LandCodeNode;
using plandb::LandCodeTable;

// The file that is read while CodeType is unset; EachCodeStandardReadsItsOwnFolder shows the other
// settings.
constexpr const wchar_t* kFile2011 = L"data/Code2011/LandCode.dat";

// LandCode.dat records written byte by byte: N columns, the code and name first, column 14 as
// given, the others empty.
class CodeFile {
 public:
  // The count goes in ahead of the records, so CodeFile(0) is already a whole file and CodeFile(5)
  // still needs an end record.
  explicit CodeFile(int n) : n_(n) { bytes_.int32(std::uint32_t(n)); }
  // With N of 14 or less, column14 is never written, because the loop stops before it.
  CodeFile& node(const std::wstring& code, int flag, const std::wstring& column14 = L"") {
    for (int column = 0; column < n_; ++column)
      bytes_.text(column == 0 ? code : column == 1 ? L"名" + code : column == 14 ? column14 : L"");
    bytes_.int32(std::uint32_t(flag));
    return *this;
  }
  // The writer's end record: N empty strings and the flag 2.
  CodeFile& end() {
    for (int column = 0; column < n_; ++column) bytes_.text(L"");
    bytes_.int32(2);
    return *this;
  }
  CodeFile& truncate(size_t drop) {
    bytes_.truncate(drop);
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_.bytes(); }

 private:
  int n_;
  ArchiveBytes bytes_;
};

// A chain of `depth` nested nodes, each the only child of the one before.
CodeFile chain(int depth) {
  // 15 columns is the narrowest table whose rows are handed out, and its last column is the
  // parent's code.
  CodeFile file(15);
  for (int level = 1; level < depth; ++level) file.node(L"C" + std::to_wstring(level), 1);
  file.node(L"C" + std::to_wstring(depth), 0);
  // One end record closes the top level and one closes each child list, which makes `depth` in
  // all: chain(2) is C1 with flag 1, C2 with flag 0, then two end records.
  for (int level = 0; level < depth; ++level) file.end();
  return file;
}

// What one read gave back. codes and parents hold one entry per row; list is the raw flat list.
struct Read {
  int result;
  int columnCount;
  std::vector<CString> codes, parents;
  CStringArray list;
};

Read readFile(const std::vector<std::uint8_t>& bytes, int needed = plandb::kLandCodeMinColumns) {
  TestDist dist;
  dist.write(kFile2011, bytes);
  Read r;
  // The marker text and the count of -7 are seeds: what is left of them after the read shows which
  // outputs the reader did not touch.
  r.list.Add(L"caller's");
  r.columnCount = -7;
  r.result = M_ReadLandCodes(r.list, r.columnCount, needed);
  // Used only to cut the flat list into rows. When the count is still -7, rows() is 0 and codes
  // and parents stay empty.
  LandCodeTable table;
  table.list = r.list;
  table.columnCount = r.columnCount;
  for (int row = 0; row < table.rows(); ++row) {
    r.codes.push_back(table.text(row, plandb::kCodeColumn));
    r.parents.push_back(table.text(row, plandb::kParentColumn));
  }
  return r;
}

using Texts = std::vector<CString>;

TEST(LandCodeFile, ReadingFilesOfEveryShape) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int result;
    int columnCount;
    Texts codes, parents;
  };
  // node() and end() return a reference to the temporary CodeFile, so its contents are moved into
  // a named object before the temporary dies. The texts in column 14 are decoys: the reader
  // replaces them with the code of the enclosing node, or "" at the top level.
  const CodeFile twoTrees = std::move(CodeFile(19)
                                          .node(L"R", 1, L"junk")
                                          .node(L"R1", 0, L"X")
                                          .node(L"R2", 0)
                                          .end()
                                          .node(L"M", 0, L"R")
                                          .end());
  // A count of -7 means the file's N was 0 or below, or could not be read. A damaged file still
  // gives its positive N. Damage is judged before width, so five columns cut short answer 0 while
  // five whole columns answer 1 without rows. Flag 7 closes the list under R, which puts the
  // following M at the top level with no parent. Dropping one byte leaves the last flag
  // incomplete.
  for (const Case& c : std::initializer_list<Case>{
           {"two trees",
            twoTrees.bytes(),
            1,
            19,
            {L"R", L"R1", L"R2", L"M"},
            {L"", L"R", L"R", L""}},
           {"empty tree", CodeFile(19).end().bytes(), 1, 19, {}, {}},
           {"N 0 leaves the count alone", CodeFile(0).bytes(), 1, -7, {}, {}},
           {"negative N", ArchiveBytes().int32(0xFFFFFFFF).bytes(), 1, -7, {}, {}},
           {"N 5 reads no row", CodeFile(5).node(L"R", 0).end().bytes(), 1, 5, {}, {}},
           {"N 5 cut short", ArchiveBytes().int32(5).text(L"R").bytes(), 0, 5, {}, {}},
           {"15 columns are enough",
            CodeFile(15).node(L"A", 0).end().bytes(),
            1,
            15,
            {L"A"},
            {L""}},
           {"cut short", CodeFile(19).node(L"R", 0).end().truncate(1).bytes(), 0, 19, {}, {}},
           {"no end record", CodeFile(19).node(L"R", 0).bytes(), 0, 19, {}, {}},
           {"empty file", {}, 0, -7, {}, {}},
           {"N beyond the file",
            ArchiveBytes().int32(0x7FFFFFFF).text(L"R").bytes(),
            0,
            0x7FFFFFFF,
            {},
            {}},
           {"an unknown flag ends its list",
            CodeFile(16).node(L"R", 1).node(L"R1", 0).node(L"x", 7).node(L"M", 0).end().bytes(),
            1,
            16,
            {L"R", L"R1", L"M"},
            {L"", L"R", L""}},
           {"a parent with an empty child list",
            CodeFile(19).node(L"R", 1).end().node(L"M", 0).end().bytes(),
            1,
            19,
            {L"R", L"M"},
            {L"", L""}},
           {"nested 64 deep", chain(64).bytes(), 1, 15, {}, {}},
           {"nested 65 deep", chain(65).bytes(), 0, 15, {}, {}},
       }) {
    const Read r = readFile(c.bytes);
    EXPECT_EQ(r.result, c.result) << c.name;
    EXPECT_EQ(r.columnCount, c.columnCount) << c.name;
    // 64 rows are not spelled out in the table; the last code and its parent show that the whole
    // chain was read. The 65 deep case takes the general checks below, as its lists are empty.
    if (std::string(c.name) == "nested 64 deep") {
      ASSERT_EQ(r.codes.size(), 64u);
      EXPECT_EQ(r.codes.back(), L"C64");
      EXPECT_EQ(r.parents.back(), L"C63");
      continue;
    }
    EXPECT_EQ(r.codes, c.codes) << c.name;
    EXPECT_EQ(r.parents, c.parents) << c.name;
    // The seeded text must be gone too: a file that is present but fails empties the caller's
    // list.
    if (r.result == 0) { EXPECT_EQ(r.list.GetSize(), 0) << c.name; }
  }
}

TEST(LandCodeFile, ReadersOfTheCategoryNeedSixteenColumns) {
  const std::vector<std::uint8_t> fifteen = CodeFile(15).node(L"A", 0).end().bytes();
  // Fifteen columns pass the default minimum but not the 16 asked for here, so the status is 1 and
  // the count is given, yet no row comes back.
  const Read r = readFile(fifteen, plandb::kLandCodeCategoryColumns);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.columnCount, 15);
  EXPECT_TRUE(r.codes.empty());
  EXPECT_EQ(
      readFile(CodeFile(16).node(L"A", 0).end().bytes(), plandb::kLandCodeCategoryColumns).codes,
      Texts{L"A"});
}

TEST(LandCodeFile, EightBitStringsAreRead) {
  ArchiveBytes bytes;
  // The name is four bytes in a double-byte encoding and must arrive as the two characters
  // compared at the end.
  bytes.int32(15).ansi("R").ansi("\xBE\xD3\xD7\xA1");
  for (int column = 2; column < 15; ++column) bytes.ansi("");
  bytes.int32(0);
  for (int column = 0; column < 15; ++column) bytes.ansi("");
  bytes.int32(2);
  const Read r = readFile(bytes.bytes());
  // One row of 15 texts: the end record adds nothing to the list.
  ASSERT_EQ(r.list.GetSize(), 15);
  EXPECT_EQ(r.list[1], L"居住");
}

TEST(LandCodeFile, WithoutAFolderOrAFile) {
  CStringArray list;
  list.Add(L"caller's");
  int count = 0;
  {
    // Scoped so that this registry is gone before TestDist below sets up its own.
    TestRegistry noInstallation;
    EXPECT_EQ(M_ReadLandCodes(list, count), 0);
    EXPECT_EQ(list.GetSize(), 1);  // the data folder is unknown: the list is left as it was
  }
  TestDist dist;
  // The folder is now known but holds no file, so the list is emptied, while the count keeps its
  // value because no N was read.
  EXPECT_EQ(M_ReadLandCodes(list, count), 0);
  EXPECT_EQ(list.GetSize(), 0);
  EXPECT_EQ(count, 0);
}

TEST(LandCodeFile, EachCodeStandardReadsItsOwnFolder) {
  TestDist dist;
  dist.write(kFile2011, CodeFile(19).node(L"H11", 0).end().bytes());
  dist.write(L"data/Code1990/LandCode.dat", CodeFile(19).node(L"CR", 0).end().bytes());
  LandCodeTable table;
  EXPECT_EQ(table.read(), 1);
  EXPECT_EQ(table.text(0, 0), L"H11");
  // The same table object is read again, so its old rows have to give way to those of the other
  // folder.
  dist.registry().set(L"CodeType", L"1");
  EXPECT_EQ(table.read(), 1);
  EXPECT_EQ(table.text(0, 0), L"CR");
  dist.registry().set(L"CodeType", L"2");
  // No file was written for this setting. The rows of the previous read must not remain.
  EXPECT_EQ(table.read(), 0);
  EXPECT_EQ(table.rows(), 0);
}

TEST(LandCodeTable, LookupAndColumnsBeyondTheTable) {
  LandCodeTable table;
  table.columnCount = 16;
  for (const wchar_t* code : {L"R", L"R2", L"r2"})
    for (int column = 0; column < 16; ++column)
      table.list.Add(column == 0 ? CString(code) : column == 6 ? CString(L"1.200") : CString());
  // Gives the second row matching "r2" another value, so the number looked up in row 1 below can't
  // come from row 2.
  table.list[2 * 16 + 6] = L"9";
  EXPECT_EQ(table.rows(), 3);
  EXPECT_EQ(table.find(L"r2"), 1);  // the first of two rows
  EXPECT_EQ(table.find(L"R3"), -1);
  EXPECT_DOUBLE_EQ(table.number(1, plandb::kPlotRatioColumn), 1.2);
  // Without the range check, column 16 of row 1 would be index 1 * 16 + 16 = 32, the code of row
  // 2, and column -1 would be the last text of row 0.
  for (int column : {16, 17, 18, 40, -1}) {
    EXPECT_EQ(table.text(1, column), L"") << column;
    EXPECT_EQ(table.number(1, column), 0.0) << column;
  }
  // Row 3 is one past the last.
  EXPECT_EQ(table.text(3, 0), L"");
}

// A node with all 19 columns. Passing hasChildren as true gives a node the children flag without
// any children.
LandCodeNode node(const wchar_t* code, std::vector<LandCodeNode> children = {},
                  bool hasChildren = false) {
  LandCodeNode n;
  n.columns = {code, CString(L"名") + code};
  n.columns.resize(plandb::kLandCodeColumns);
  // A text that is no node's code, so it shows whether column 14 was filed as held or derived from
  // the nesting.
  n.columns[plandb::kParentColumn] = L"kept";
  n.hasChildren = hasChildren || !children.empty();
  n.children = std::move(children);
  return n;
}

TEST(LandCodeWriter, WritesTheRecordsByteForByte) {
  const std::vector<LandCodeNode> tree = {node(L"R", {node(L"R1")}), node(L"M")};
  // Column 14 is filed as held; columns beyond N are cut, missing ones written empty.
  CodeFile expected(19);
  expected.node(L"R", 1, L"kept").node(L"R1", 0, L"kept").end().node(L"M", 0, L"kept").end();
  EXPECT_EQ(plandb::landCodeBytes(tree, 19), expected.bytes());

  std::vector<LandCodeNode> wide = {node(L"A")};
  wide[0].columns.resize(25, L"x");
  wide[0].columns.resize(2);
  CodeFile fifteen(15);
  fifteen.node(L"A", 0).end();
  EXPECT_EQ(plandb::landCodeBytes(wide, 15), fifteen.bytes());
}

TEST(LandCodeWriter, RoundTripsThroughTheReader) {
  TestDist dist;
  // S has the children flag but no children, so its empty list needs an end record of its own;
  // without it the reader would take the end of H's list for S's and misplace E.
  const std::vector<LandCodeNode> tree = {
      node(L"Z", {node(L"H", {node(L"R"), node(L"S", {}, true)}), node(L"E")})};
  CString folder;
  ASSERT_EQ(M_GetPxaDataDir(folder), 1);
  // The writer does not make folders, as the failing write at the end shows.
  makeFolders(folder);
  CString why;
  ASSERT_TRUE(plandb::writeLandCodes(folder + plandb::kLandCodeFile, tree, 19, why))
      << why.GetString();
  LandCodeTable table;
  ASSERT_EQ(table.read(), 1);
  EXPECT_EQ(table.columnCount, 19);
  const Texts codes = {L"Z", L"H", L"R", L"S", L"E"};
  // The reader rebuilds these from the nesting; the "kept" filed in column 14 does not come back.
  const Texts parents = {L"", L"Z", L"H", L"H", L"Z"};
  ASSERT_EQ(table.rows(), 5);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(table.text(row, 0), codes[row]);
    EXPECT_EQ(table.text(row, 1), L"名" + codes[row]);
    EXPECT_EQ(table.text(row, plandb::kParentColumn), parents[row]);
  }
  EXPECT_FALSE(plandb::writeLandCodes(folder + L"missing/LandCode.dat", tree, 19, why));
  EXPECT_FALSE(why.IsEmpty());
}

}  // namespace
