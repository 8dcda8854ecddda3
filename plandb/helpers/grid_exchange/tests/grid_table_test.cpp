// The table windows' grid made from heads and cells over its frame.
#include "plandb/helpers/grid_exchange/grid_table.h"

#include <gtest/gtest.h>

#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/string_lists.h"

namespace {

const DialogTemplate kFramedTable{1205, L"表", {{7, ControlKind::Static, L""}}};

class ListGrid : public RunnerTest {
 protected:
  ListGrid() {
    // EXPECT rather than ASSERT, since gtest's ASSERT returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(dialog.createWindow());
    dialog.GetDlgItem(7)->MoveWindow(CRect{5, 6, 205, 106});
  }
  // Members are destroyed only after this body has run, so without the reset the grid would still
  // exist when the dialog's window goes.
  ~ListGrid() override {
    grid.reset();
    dialog.DestroyWindow();
  }

  CDialog dialog{kFramedTable};
  std::unique_ptr<CGridCtrl> grid;
};

// Whole rows below the heads, over the frame, the cells in the format asked for.
TEST_F(ListGrid, WholeRowsBelowTheHeadsOverTheFrame) {
  const struct {
    const char* what;
    UINT cellFormat;
  } cases[] = {{"right-aligned", plandb::kListCellFormat}, {"centred", plandb::kCentredCellFormat}};
  for (const auto& c : cases) {
    // An existing grid is kept as it is, so without this reset the second case would meet the
    // first one's cell format.
    grid.reset();
    plandb::CreateListGrid(dialog, 7, grid, listOf({L"a", L"b"}),
                           listOf({L"1", L"2", L"3", L"4", L"5"}), c.cellFormat);
    ASSERT_TRUE(grid) << c.what;
    // 5 cells over 2 heads make 2 whole rows, and the head row makes 3.
    EXPECT_EQ(grid->GetRowCount(), 3) << "the fifth cell is left out";
    EXPECT_EQ(grid->GetColumnCount(), 2);
    EXPECT_EQ(grid->GetFixedRowCount(), 1);
    EXPECT_EQ(grid->GetFixedColumnCount(), 1);
    // Row 2, column 1 is cell (2 - 1) * 2 + 1 = 3 counted from 0, the text 4.
    EXPECT_EQ(grid->GetItemText(2, 1), L"4");
    EXPECT_EQ(grid->GetItemFormat(0, 1), plandb::kListHeadFormat) << c.what;
    EXPECT_EQ(grid->GetItemFormat(2, 1), c.cellFormat) << c.what;
    CRect at;
    grid->GetWindowRect(&at);
    EXPECT_EQ(std::vector<int>({at.left, at.top, at.right, at.bottom}),
              std::vector<int>({5, 6, 205, 106}));
  }
}

TEST_F(ListGrid, NoGridWithoutHeadsOrCellsAndAnExistingGridIsKept) {
  plandb::CreateListGrid(dialog, 7, grid, CStringArray(), listOf({L"1"}));
  EXPECT_FALSE(grid);
  plandb::CreateListGrid(dialog, 7, grid, listOf({L"a"}), CStringArray());
  EXPECT_FALSE(grid);
  plandb::CreateListGrid(dialog, 7, grid, listOf({L"a"}), listOf({L"1"}));
  ASSERT_TRUE(grid);
  const CGridCtrl* first = grid.get();
  plandb::CreateListGrid(dialog, 7, grid, listOf({L"x", L"y"}), listOf({L"1", L"2"}));
  // The same pointer and the old single column together show that the second call neither replaced
  // the grid nor gave it the new heads.
  EXPECT_EQ(grid.get(), first);
  EXPECT_EQ(grid->GetColumnCount(), 1);
}

}  // namespace
