// Menu files: what the writer writes reads back; damaged files are refused with their reason.
#include "host/base/codepage.h"
#include "host/win/menu_table.h"

#include <gtest/gtest.h>

namespace {

// Rows stand in tree order, with the level giving the depth. The popup 帮助 at level 0 holds a
// command, a separator and the popup 工具, which in turn holds one disabled command at level 2.
std::vector<PxaMenuRow> sample() {
  return {{L"帮助&H", L"帮助", L"", 0, 0, 0, 1},
          {L"帮　　助&0", L"打开帮助", L"PXAHLP", 1, 0, 0, 0},
          {L"────", L"", L"", 1, 1, 0, 0},
          {L"工具&0", L"工具", L"", 1, 0, 0, 1},
          {L"关　　于&0\tF1", L"关于", L"MYTITLE", 2, 0, 1, 0}};
}

bool sameRows(const std::vector<PxaMenuRow>& a, const std::vector<PxaMenuRow>& b) {
  // Compared first, so that the loop can index both vectors by the length of one.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].label != b[i].label || a[i].help != b[i].help || a[i].command != b[i].command ||
        a[i].level != b[i].level || a[i].separator != b[i].separator ||
        a[i].disabled != b[i].disabled || a[i].popup != b[i].popup)
      return false;
  return true;
}

TEST(MenuTableFile, RowsWrittenReadBack) {
  std::vector<PxaMenuRow> rows;
  CString why;
  ASSERT_TRUE(pxaReadMenuTableBytes(pxaMenuTableBytes(sample()), rows, why))
      << wideToUtf8(why.str());
  EXPECT_TRUE(sameRows(rows, sample()));
  // Gives the index just past a row and all that lies below it. Row 0 spans the whole table and
  // row 3 its one child, so both end at 5; row 1 is a command with nothing below it and ends at 2.
  EXPECT_EQ(pxaMenuRowEnd(rows, 0), 5);
  EXPECT_EQ(pxaMenuRowEnd(rows, 3), 5);
  EXPECT_EQ(pxaMenuRowEnd(rows, 1), 2);
}

TEST(MenuTableFile, DamagedFilesAreRefused) {
  std::vector<BYTE> cut = pxaMenuTableBytes(sample());
  cut.resize(cut.size() - 3);
  std::vector<BYTE> longer = pxaMenuTableBytes(sample());
  longer.push_back(0);
  std::vector<PxaMenuRow> orphan = sample();
  // Row 0 is at level 0, so the row after it may be at level 1 at most.
  orphan[1].level = 2;  // two levels below its popup
  std::vector<PxaMenuRow> underCommand = sample();
  underCommand[2].level = 2;  // below a command row
  std::vector<PxaMenuRow> badFlag = sample();
  // The flags are read back as 0 or 1 only; the writer itself lets the 7 through, so the refusal
  // is the reader's.
  badFlag[0].popup = 7;
  std::vector<BYTE> huge = pxaMenuTableBytes(sample());
  huge[3] = 0x7F;  // a count the bytes cannot hold
  const struct {
    const char* name;
    std::vector<BYTE> bytes;
  } cases[] = {
      {"cut short", cut},
      {"bytes after the rows", longer},
      {"a level skipped", pxaMenuTableBytes(orphan)},
      {"a child of a command", pxaMenuTableBytes(underCommand)},
      {"a flag not 0 or 1", pxaMenuTableBytes(badFlag)},
      {"a count beyond the bytes", huge},
      {"no rows", pxaMenuTableBytes({})},
      {"empty", {}},
  };
  // Each entry is damaged in one way. A table written with no rows is refused too, just as no
  // bytes at all are.
  for (const auto& c : cases) {
    // Starts with one row, so that the check below shows a failed read emptying the vector and not
    // merely leaving it alone.
    std::vector<PxaMenuRow> rows(1);
    CString why;
    EXPECT_FALSE(pxaReadMenuTableBytes(c.bytes, rows, why)) << c.name;
    EXPECT_TRUE(rows.empty()) << c.name;
    EXPECT_FALSE(why.IsEmpty()) << c.name;
  }
  std::vector<PxaMenuRow> rows;
  CString why;
  EXPECT_FALSE(pxaReadMenuTable(L"no/such/menu.dat", rows, why));
}

}  // namespace
