// The controls' own calls, as dialogs make them while filling and reading their controls.
#include "host/win/control_bars.h"
#include "host/win/controls_grid.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"
#include "host/win/tests/runner_fixture.h"
#include "host/win/text_extent.h"

namespace {

// Calls the controls of a created dialog directly and checks the indices, states and texts they
// give back. The template supplies controls 10 to 15, which the tests fetch by number, while grids
// are created on the dialog at run time under number 100. Several tests build on a running
// sequence of insertions and deletions, so each expected index depends on the calls before it. The
// last test uses no dialog and checks how dates and times are parsed and shown.
const DialogTemplate kControls{1,
                               L"controls",
                               {{10, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
                                {11, ControlKind::ListBox, L"", LBS_MULTIPLESEL},
                                {12, ControlKind::ListCtrl},
                                {13, ControlKind::TreeCtrl},
                                {14, ControlKind::DateTime},
                                {15, ControlKind::Button, L"描边"}}};

// An open dialog without a runner: the calls need windows, not a user.
class ControlCallsTest : public ::testing::Test {
 protected:
  CDialog dlg{kControls};
  // The tests look controls up by number, so the window has to be created before any of them runs.
  void SetUp() override { ASSERT_TRUE(dlg.createWindow()); }
  template <class T>
  T& item(int id) {
    // The cast is unchecked: T has to match the kind that the template gives this number.
    return *static_cast<T*>(dlg.GetDlgItem(id));
  }
};

TEST_F(ControlCallsTest, ASortedComboKeepsItsOrderAndItsSelection) {
  auto& combo = item<CComboBox>(10);
  for (const wchar_t* s : {L"b", L"D", L"a", L"c"}) combo.AddString(s);
  // The sorted order is a, b, c, D with letter case aside, so the search for C finds c at index 2.
  // Starting from -1 searches from the first item.
  combo.SetCurSel(combo.FindStringExact(-1, L"C"));
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(combo.GetWindowText(), L"c");
  EXPECT_EQ(combo.InsertString(0, L"z"), 0) << "InsertString does not sort";
  EXPECT_EQ(combo.GetCurSel(), 3) << "the selection moves with its item";
  // The items are now z, a, b, c, D with c selected. Removing z moves c to index 2, and the next
  // call deletes c itself, which leaves no selection.
  combo.DeleteString(0);
  combo.DeleteString(2);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  // The search starts after item 0 and finds nothing beyond it, so it comes round to item 0
  // itself.
  EXPECT_EQ(combo.FindString(0, L"a"), 0) << "the search wraps round";
  EXPECT_EQ(combo.FindStringExact(-1, L"x"), CB_ERR);
  CString text;
  EXPECT_EQ(combo.GetLBText(7, text), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
  combo.SetItemData(1, 42);
  EXPECT_EQ(combo.GetItemData(1), DWORD_PTR(42));
  combo.ResetContent();
  EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlCallsTest, AMultipleSelectionListBox) {
  auto& list = item<CListBox>(11);
  for (const wchar_t* s : {L"a", L"b", L"c"}) list.AddString(s);
  list.SetSel(0);
  list.SetSel(2);
  int picked[3] = {};
  EXPECT_EQ(list.GetSelCount(), 2);
  // The first argument is the room in the array, and the result is how many indices were written:
  // 0 and 2.
  EXPECT_EQ(list.GetSelItems(3, picked), 2);
  EXPECT_EQ(picked[1], 2);
  // Index -1 addresses every item, so this clears the whole selection.
  list.SetSel(-1, FALSE);
  EXPECT_EQ(list.GetSelCount(), 0);
}

// Receives the data of two items, not their row numbers; a negative result puts the first one
// ahead.
int byData(LPARAM a, LPARAM b, LPARAM) { return int(a) - int(b); }

TEST_F(ControlCallsTest, AReportListsRowsStatesAndData) {
  auto& list = item<CListCtrl>(12);
  list.InsertColumn(0, L"名称");
  list.InsertColumn(1, L"值", LVCFMT_RIGHT, 50);
  for (int i = 0; i < 4; ++i) {
    CString t;
    t.Format(L"r%d", i);
    list.InsertItem(i, t);
    // Rows 0 to 3 get the data 10, 9, 8 and 7, so sorting by data turns the list round.
    list.SetItemData(i, DWORD_PTR(10 - i));
  }
  EXPECT_FALSE(list.SetItemText(0, 2, L"x")) << "no third column";
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  std::vector<int> selected;
  // GetNextSelectedItem moves the position on, and a null position after the last selected row
  // ends the loop.
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
    selected.push_back(list.GetNextSelectedItem(pos));
  EXPECT_EQ(selected, (std::vector<int>{1, 3}));
  // In a list with check boxes state image 2 is the ticked one, so setting it directly has to show
  // up through GetCheck.
  list.SetItemState(2, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
  EXPECT_TRUE(list.GetCheck(2));
  list.SetCellColor(2, 1, RGB(255, 0, 0));
  // The order becomes r3, r2, r1, r0. The selected row 3 is now row 0, and row 2 with its tick and
  // cell colour is now row 1.
  list.SortItems(byData, 0);
  EXPECT_EQ(list.GetItemText(0, 0), L"r3");
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0) << "states move with their rows";
  COLORREF c = 0;
  EXPECT_TRUE(list.GetCellColor(1, 1, c));
  EXPECT_EQ(c, RGB(255, 0, 0));
  EXPECT_TRUE(list.GetCheck(1));
  // The call does all the work: it returns false once no column is left, which ends the loop.
  while (list.DeleteColumn(0)) {}
  EXPECT_EQ(list.GetColumnCount(), 0);
}

TEST_F(ControlCallsTest, ATreesPlacesAndDeletion) {
  auto& tree = item<CTreeCtrl>(13);
  HTREEITEM b = tree.InsertItem(L"b");
  HTREEITEM a = tree.InsertItem(L"a", TVI_ROOT, TVI_FIRST);
  HTREEITEM c = tree.InsertItem(L"c", TVI_ROOT, a);
  // The roots stand as a, c, b at this point. The sorted insertion goes in front of the first
  // greater text, so ab lands between a and c although b is out of order.
  tree.InsertItem(L"ab", TVI_ROOT, TVI_SORT);
  EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(a)), L"ab");
  EXPECT_EQ(tree.GetNextSiblingItem(tree.GetNextSiblingItem(a)), c);
  HTREEITEM leaf = tree.InsertItem(L"leaf", b);
  tree.SelectItem(leaf);
  EXPECT_EQ(tree.GetParentItem(leaf), b);
  EXPECT_EQ(tree.GetParentItem(b), nullptr);
  EXPECT_TRUE(tree.ItemHasChildren(b));
  // Takes the leaf along with b, so three of the five items remain: a, ab and c.
  EXPECT_TRUE(tree.DeleteItem(b));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr) << "deleting a node drops the selection inside it";
  EXPECT_EQ(tree.GetCount(), 3u);
  EXPECT_EQ(tree.InsertItem(L"x", TVI_ROOT, b), nullptr)
      << "a deleted node is no place to insert after";
}

TEST_F(ControlCallsTest, AGridGrowsAndShrinksAroundItsFixedCells) {
  CGridCtrl grid;
  ASSERT_TRUE(grid.Create(CRect{}, &dlg, 100));
  EXPECT_FALSE(CGridCtrl().Create(CRect{}, &dlg, 100)) << "the number is taken";
  grid.SetRowCount(3);
  grid.SetColumnCount(2);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  grid.SetFocusCell(2, 1);
  // The new row goes in at 1 with its text in column 0 and pushes the focused cell from row 2 to
  // row 3.
  EXPECT_EQ(grid.InsertRow(L"新", 1), 1);
  EXPECT_EQ(grid.GetItemText(1, 0), L"新");
  EXPECT_EQ(grid.GetFocusCell().row, 3) << "the focus stays on its cell";
  // Without a position the column is appended, and its text goes into row 0.
  EXPECT_EQ(grid.InsertColumn(L"列"), 2);
  EXPECT_EQ(grid.GetItemText(0, 2), L"列");
  EXPECT_TRUE(grid.GetItemState(0, 1) & GVIS_FIXED);
  GV_ITEM cell;
  cell.row = 2;
  cell.col = 1;
  // The mask names the fields of the structure that SetItem is to apply.
  cell.mask = GVIF_TEXT | GVIF_BKCLR | GVIF_STATE;
  cell.strText = L"v";
  cell.crBkClr = RGB(1, 2, 3);
  cell.nState = GVIS_READONLY;
  EXPECT_TRUE(grid.SetItem(&cell));
  EXPECT_EQ(grid.GetItemBkColour(2, 1), RGB(1, 2, 3));
  EXPECT_FALSE(grid.SetItemText(9, 9, L"x"));
  // Four rows with one fixed leave a single row. The focus was in a deleted row, so it becomes
  // invalid.
  grid.DeleteNonFixedRows();
  EXPECT_EQ(grid.GetRowCount(), 1);
  EXPECT_FALSE(grid.GetFocusCell().IsValid());
  EXPECT_EQ(dlg.GetDlgItem(100), &grid);
}

// A bar's picture button bound to a dialog's button shows its picture there.
TEST_F(ControlCallsTest, APictureButtonBoundToADialogButtonShowsItsPicture) {
  CButtonST button;
  button.attach(dlg.control(15));
  // The image carries no content here; the name given beside it is what the dialog's description
  // shows.
  button.SetBitmaps(std::make_shared<PxaIconImage>(), L"109");
  const std::vector<CString> shown = describeDialog(dlg);
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"   15 button \"描边\" bitmap 109"), shown.end());
}

// Sizes follow the texts in the grid's font (宋体, 9 points: 12 pixels high), with the cell
// margin on both sides; Chinese characters are twice as wide as digits.
TEST_F(ControlCallsTest, AGridFitsItsColumnsAndRowsToTheirTexts) {
  CGridCtrl grid;
  ASSERT_TRUE(grid.Create(CRect{}, &dlg, 100));
  grid.SetRowCount(3);
  grid.SetColumnCount(3);
  grid.SetItemText(0, 0, L"序号");
  grid.SetItemText(1, 1, L"1234");
  grid.SetItemText(2, 1, L"12");
  const int margin = grid.GetDefCellMargin();
  EXPECT_EQ(grid.GetColumnWidth(2), grid.GetColumnWidth(0)) << "never sized: the default";
  ASSERT_TRUE(grid.AutoSize());
  EXPECT_EQ(grid.GetColumnWidth(0), grid.GetTextExtent(L"序号") + 2 * margin);
  EXPECT_EQ(grid.GetColumnWidth(1), grid.GetTextExtent(L"1234") + 2 * margin);
  EXPECT_EQ(grid.GetColumnWidth(2), 2 * margin) << "an empty column keeps its margins";
  // Two Chinese characters at 12 pixels each; a digit takes 6, so four digits are just as wide.
  EXPECT_EQ(grid.GetTextExtent(L"序号"), 24);
  EXPECT_EQ(grid.GetTextExtent(L"1234"), 2 * grid.GetTextExtent(L"12"));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.GetRowHeight(r), 12 + 2 * margin);
  // A semi-bold blank is a pixel wider than a plain one.
  EXPECT_EQ(grid.GetTextExtent(L" ", FW_SEMIBOLD), grid.GetTextExtent(L" ") + 1);
  // Sizes move with inserted and deleted columns and rows.
  grid.InsertColumn(L"新", DT_CENTER, 0);
  // The column holding 1234 was fitted as column 1 and is now column 2. Deleting column 0
  // afterwards brings it back to 1.
  EXPECT_EQ(grid.GetColumnWidth(2), grid.GetTextExtent(L"1234") + 2 * margin);
  grid.DeleteColumn(0);
  EXPECT_TRUE(grid.SetColumnWidth(1, 99));
  EXPECT_EQ(grid.GetColumnWidth(1), 99);
  EXPECT_FALSE(grid.SetColumnWidth(7, 1));
  EXPECT_TRUE(grid.SetRowHeight(2, 30));
  // Removing row 1 moves the row set to 30 pixels from index 2 to index 1.
  grid.DeleteRow(1);
  EXPECT_EQ(grid.GetRowHeight(1), 30);
}

TEST_F(ControlCallsTest, AGridDeletedBeforeItsDialogLeavesNoWindowBehind) {
  {
    // The inner scope destroys the grid while the dialog lives on. The grid has to take itself off
    // the dialog then, or the lookup would return a pointer to a dead object.
    CGridCtrl grid;
    grid.Create(CRect{}, &dlg, 100);
  }
  EXPECT_EQ(dlg.GetDlgItem(100), nullptr);
}

TEST(DateTimeText, ParsesAndRefusesAsAPickerWould) {
  struct Case {
    const wchar_t* text;
    bool timeOnly;
    bool ok;
    const wchar_t* shown;
  };
  // A leap day passes only in a leap year, hour 24 is refused, a time needs its minutes, and text
  // left over after the seconds spoils the whole. Seconds left out count as zero.
  for (const Case& c : std::initializer_list<Case>{
           {L"2024-02-29", false, true, L"2024-02-29 00:00:00"},
           {L"2023-02-29", false, false, nullptr},
           {L"2024-13-01", false, false, nullptr},
           {L"2024-01-31 23:59:59", false, true, L"2024-01-31 23:59:59"},
           {L"2024-01-31 24:00", false, false, nullptr},
           {L"7:05", true, true, L"07:05:00"},
           {L"7", true, false, nullptr},
           {L"2024-01-01 1:2:3x", false, false, nullptr},
       }) {
    SYSTEMTIME t;
    EXPECT_EQ(parseDateTime(c.text, t, c.timeOnly), c.ok) << c.text;
    // The parsed time is looked at only after success, which is why refused cases carry no
    // expected text.
    if (c.ok) { EXPECT_EQ(formatDateTime(t, c.timeOnly), c.shown) << c.text; }
  }
}

}  // namespace
