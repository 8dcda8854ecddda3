// The list control's icon view: labels sorted as items go in, pictures from the normal image
// list, cells in rows as wide as the list, the hot item, label edits started by the program and
// ended by the user, and a begin-drag whose OLE drag carries a block of global memory.
#include <cstring>

#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "host/win/ole_drag_drop.h"
#include "host/win/tests/runner_fixture.h"

namespace {

constexpr int kIcons = 100, kDropHere = 101, kRename = 102;

// LVS_SORTASCENDING makes InsertItem place items by label, and LVS_EDITLABELS is what lets their
// labels be edited.
const DialogTemplate kTemplate{
    701,
    L"图标",
    {{kIcons, ControlKind::ListCtrl, L"", LVS_ICON | LVS_SORTASCENDING | LVS_EDITLABELS |
                                             LVS_AUTOARRANGE | LVS_SHOWSELALWAYS},
     {kDropHere, ControlKind::Static, L"放这里"},
     {kRename, ControlKind::Button, L"改名"},
     {IDOK, ControlKind::Button, L"确定"}}};

// Takes the text of a dropped block of CF_TEXT.
class TextTarget : public COleDropTarget {
 public:
  CString dropped;
  DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint) override {
    // Without text on offer the answer is no drop effect, which refuses the drop.
    return data->IsDataAvailable(CF_TEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  }
  BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint) override {
    HGLOBAL block = data->GetGlobalData(CF_TEXT);
    if (!block) return FALSE;
    // The text is copied into dropped while the block is still locked; after GlobalFree the
    // pointer is dead. Both ends of the drag hold the block as wide characters with a closing
    // null.
    dropped = static_cast<const wchar_t*>(GlobalLock(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return TRUE;
  }
};

// Keeps a record of what the list reports, for the tests to compare: the texts of ended edits, the
// state changes, and the item whose label the program began to edit.
class IconDialog : public CDialog {
 public:
  IconDialog() : CDialog(kTemplate) {}
  CListCtrl m_icons;
  CStatic m_dropHere;
  // The list refers to this very object, as GetImageList shows by returning its address, so it is
  // a member and not a local of OnInitDialog.
  CImageList images;
  TextTarget target;
  std::vector<CString> edits;
  bool acceptEdits = true;

  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kIcons, m_icons);
    DDX_Control(pDX, kDropHere, m_dropHere);
  }
  // The controls must be bound by DoDataExchange before this uses them; a test that calls it by
  // hand runs UpdateData(FALSE) first.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    images.Create(32, 32, ILC_COLOR8, 4, 4);
    m_icons.SetImageList(&images, LVSIL_NORMAL);
    // Each label asks for index 0, which would leave them in reverse; the sort style places them
    // as A, a, b, 窗, 门 instead. A stands before a because it went in first.
    for (const wchar_t* label : {L"窗", L"b", L"A", L"门", L"a"}) m_icons.InsertItem(0, label, 0);
    target.Register(&m_dropHere);
    return TRUE;
  }
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {
        onEvent(Event::EndLabelEdit, kIcons, &IconDialog::OnEndLabelEdit),
        onEvent(Event::BeginDrag, kIcons, &IconDialog::OnBeginDrag),
        onEvent(Event::ItemChanged, kIcons, &IconDialog::OnItemChanged),
        onClicked(kRename, &IconDialog::OnEditSecond)};
    return map;
  }
  void OnEditSecond() {
    m_icons.EditLabel(1);
    // Read at once, while the edit is open; the label edit ends only with a later line of the
    // script.
    editing = m_icons.editedLabel();
  }
  int editing = -1;
  std::vector<CString> changes;  // "item: old state -> new state"
  void OnItemChanged(Notification& n) {
    CString change;
    change.Format(L"%d: %u -> %u", n.item, n.oldState, n.newState);
    changes.push_back(change);
  }
  void OnEndLabelEdit(Notification& n) {
    edits.push_back(n.text);
    // A result other than 0 accepts the new text; 0 leaves the old label in place.
    n.result = acceptEdits;
  }
  void OnBeginDrag(Notification& n) {
    const CString label = m_icons.GetItemText(n.item, 0);
    // The added 1 is the closing null, which OnDrop relies on to find the end: 门 takes two
    // characters.
    const std::size_t bytes = sizeof(wchar_t) * (label.GetLength() + 1);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    std::memcpy(GlobalLock(block), label.GetString(), bytes);
    GlobalUnlock(block);
    COleDataSource source;
    // The block goes over to the data source here, so it isn't freed in this handler.
    source.CacheGlobalData(CF_TEXT, block);
    // Returns only when the drag is over, so the local source outlives the drop.
    source.DoDragDrop(DROPEFFECT_COPY);
  }
};

std::vector<CString> labels(const CListCtrl& list) {
  std::vector<CString> all;
  for (int i = 0; i < list.GetItemCount(); ++i) all.push_back(list.GetItemText(i, 0));
  return all;
}

class IconViewTest : public RunnerTest {
 protected:
  IconDialog dlg;
};

TEST_F(IconViewTest, LabelsGoInSortedWithTheirPicturesAndStandInRows) {
  dlg.createWindow();
  dlg.UpdateData(FALSE);
  dlg.OnInitDialog();
  CListCtrl& list = dlg.m_icons;
  // Letter case aside, an equal label goes after those already in.
  EXPECT_EQ(labels(list), (std::vector<CString>{L"A", L"a", L"b", L"窗", L"门"}));
  EXPECT_EQ(list.GetItemImage(4), 0);
  EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), &dlg.images);
  // The new label c sorts after A, a and b, which gives index 3.
  EXPECT_EQ(list.InsertItem(0, L"c"), 3) << "the index asked for gives way to the order";

  // The 10 pixels over hold no fourth cell. Item 4 therefore stands in row 4 / 3 = 1 and column 4
  // % 3 = 1, one cell down and one across.
  list.MoveWindow(CRect{0, 0, 3 * kIconCellWidth + 10, 300});
  EXPECT_TRUE(list.Arrange(LVA_DEFAULT));
  CRect cell;
  ASSERT_TRUE(list.GetItemRect(4, &cell, LVIR_BOUNDS));
  EXPECT_EQ(cell.left, kIconCellWidth) << "three cells a row: the fifth item is the second of "
                                          "the second row";
  EXPECT_EQ(cell.top, kIconCellHeight);
  EXPECT_EQ(cell.Width(), kIconCellWidth);
  EXPECT_EQ(cell.Height(), kIconCellHeight);
  list.MoveWindow(CRect{0, 0, 10, 300});
  ASSERT_TRUE(list.GetItemRect(4, &cell, LVIR_BOUNDS));
  EXPECT_EQ(cell.top, 4 * kIconCellHeight) << "a list narrower than a cell: one a row";

  // SetHotItem returns the item that was hot before, and -1 stands for none.
  EXPECT_EQ(list.SetHotItem(2), -1);
  EXPECT_EQ(list.GetHotItem(), 2);
  // Item 0 lies before the hot item 2, which moves up to 1. Deleting item 1 then removes the hot
  // item itself and leaves none.
  list.DeleteItem(0);
  EXPECT_EQ(list.GetHotItem(), 1) << "the hot item follows its item";
  list.DeleteItem(1);
  EXPECT_EQ(list.GetHotItem(), -1);
}

TEST_F(IconViewTest, ALabelEditStartedByTheProgramEndsWithTheUsersText) {
  // The button starts the edit of item 1 (a) and the next line gives it a text; the third line
  // edits item 2 (b).
  play({L"click 102", L"cell 100 1 0 新名", L"cell 100 2 0 不要", L"click ok"});
  std::vector<CString> seen;
  actions.beforeAnswer = [&](size_t line) {
    if (line >= 2) seen.push_back(dlg.m_icons.GetItemText(line - 1, 0));
    if (line != 2) return;
    EXPECT_EQ(dlg.m_icons.editedLabel(), -1) << "the edit ended";
    dlg.acceptEdits = false;  // the second edit is refused
  };
  dlg.DoModal();
  EXPECT_EQ(dlg.editing, 1);
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_EQ(dlg.edits, (std::vector<CString>{L"新名", L"不要"}));
  EXPECT_EQ(seen, (std::vector<CString>{L"新名", L"b"}));
}

TEST_F(IconViewTest, ADraggedItemCarriesItsLabelToTheDropTarget) {
  // Drags the item labelled 门 from the list (100) to the static control (101), where the target is
  // registered.
  play({L"drag 100 门 101", L"click ok"});
  dlg.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_EQ(dlg.target.dropped, L"门");
}

TEST_F(IconViewTest, AClickOnEmptySpaceDeselectsTheChosenItemAndKeepsItsFocus) {
  play({L"choose 100 b", L"click 100", L"click 100", L"click ok"});
  dlg.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  // Choosing b sets both states in one report, and the click on empty space then takes away the
  // selection alone. Item 2 is b in the sorted list.
  const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
  CString chosen, cleared;
  chosen.Format(L"2: 0 -> %u", both);
  cleared.Format(L"2: %u -> %u", both, UINT(LVIS_FOCUSED));
  EXPECT_EQ(dlg.changes, (std::vector<CString>{chosen, cleared})) << "a second click changes nothing";
  EXPECT_EQ(dlg.m_icons.GetSelectedCount(), 0u);
}

}  // namespace
