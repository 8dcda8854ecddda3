// A dialog with every control kind, driven by the framework's tests.
#pragma once
#include <memory>

#include "host/win/color_chooser.h"
#include "host/win/command_post.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_grid.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/controls_report.h"
#include "host/win/controls_tree.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"
#include "host/win/file_chooser.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"

namespace sample {

// Builds a dialog from a static template and records what its handlers saw, so that tests can
// drive it and compare. OnInitDialog binds and fills the lists, tree, spin button and grid, then
// lets the base class load the exchanged members through DoDataExchange. After that, control
// events reach the handlers through the message map. Many of them append a line to events, while
// others change a control, a member or the notification's result. The ids here tie the template,
// the exchange and the map together.
enum : int {
  kName = 1001,
  kHeight = 1002,
  kCount = 1003,
  kCountSpin = 1004,
  kSeparate = 1005,
  kModeA = 1006,
  kModeB = 1007,
  kModeC = 1008,
  kFont = 1009,
  kArrange = 1010,
  kPhrases = 1011,
  kTexts = 1012,
  kTree = 1013,
  kLevel = 1014,
  kDate = 1015,
  kPreview = 1016,
  kColor = 1017,
  kOpen = 1018,
  kAsk = 1019,
  kGridFrame = 1020,
  kGrid = 100,
  kTimer = 275,
  kClearTexts = 40001,
  kDeleteText = 40002,
};

// Its one command, kClearTexts, arrives at OnClearTexts through the message map.
inline const MenuTemplate kMenu{113, {{0, L"选项", {{kClearTexts, L"清空(&C)"}}}}};
// The entry 40003 has no handler in the message map; OnTextsRightClick greys it before the menu is
// shown.
inline const MenuTemplate kContextMenu{107,
                                       {{0, L"", {{kDeleteText, L"删除"}, {}, {40003, L"无用"}}}}};

// WS_GROUP on kModeA starts the radio group that DDX_Radio counts from, so the three mode buttons
// must stay together and in this order. The grid is absent here because OnInitDialog creates it.
// The template takes the address of kMenu, which therefore has to be defined above it.
inline const DialogTemplate kTemplate{
    900,
    L"样例",
    {
        {IDC_STATIC, ControlKind::Static, L"名称:"},
        {kName, ControlKind::Edit},
        {kHeight, ControlKind::Edit},
        {kCount, ControlKind::Edit, L"", ES_NUMBER},
        {kCountSpin, ControlKind::Spin},
        {kSeparate, ControlKind::CheckBox, L"文字分开"},
        {kModeA, ControlKind::RadioButton, L"横排", WS_GROUP},
        {kModeB, ControlKind::RadioButton, L"竖排"},
        {kModeC, ControlKind::RadioButton, L"斜排"},
        {kFont, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {L"宋体", L"黑体", L"Arial"}},
        {kArrange,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"横排", L"竖排", L"上斜", L"下斜"}},
        {kPhrases, ControlKind::ListBox, L"", 0, {}, {LayoutHint::kNewColumn, 0, 4}},
        {kTexts, ControlKind::ListCtrl, L"", LVS_EDITLABELS},
        {kTree, ControlKind::TreeCtrl, L"", 0, {}, {LayoutHint::kNewColumn, 16, 6}},
        {kLevel, ControlKind::Slider},
        {kDate, ControlKind::DateTime},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kSameRow}},
        {kColor, ControlKind::ColorButton, L"颜色"},
        {kOpen, ControlKind::Button, L"打开"},
        {kAsk, ControlKind::Button, L"询问"},
        {kGridFrame, ControlKind::Static, L"", WS_HIDDEN},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    },
    &kMenu};

class SampleDialog : public CDialog {
 public:
  SampleDialog() : CDialog(kTemplate) {}

  // Exchanged values.
  CString name = L"甲";
  double height = 2.5;
  int count = 3;
  int separate = 0;
  // A zero-based index into the radio group, so 1 stands for kModeB.
  int mode = 1;
  // Only the beginning of the list entry 黑体, not the whole of it.
  CString font = L"黑";
  int arrangement = 0;
  // -1 means that no phrase is selected.
  int phrase = -1;
  int level = 0;
  // The third value is the day of the week, left at 0, and the fourth is the day of the month,
  // which makes this 1 March 2024.
  SYSTEMTIME date{2024, 3, 0, 1, 0, 0, 0, 0};

  // What the handlers saw, in order.
  std::vector<CString> events;
  // 0 until OnAsk has run; no message box button has that value.
  int lastAnswer = 0;
  CString openedFile;
  // One flag per column of m_texts, holding the direction of its last sort. OnSort flips the flag
  // before sorting, so the first click on a column sorts it ascending.
  bool ascending_[2] = {false, false};

  CComboBox m_font;
  CListBox m_phrases;
  CListCtrl m_texts;
  CTreeCtrl m_tree;
  CSpinButtonCtrl m_spin;
  CStatic m_preview;
  CColorButton m_color;
  std::unique_ptr<CGridCtrl> grid;

  // Runs in both directions: pDX decides whether members are written to the controls or read back
  // from them. Each DDV check directly follows the DDX line of the value it checks, because a
  // failed check refers to the control exchanged last.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kFont, m_font);
    DDX_Control(pDX, kPhrases, m_phrases);
    DDX_Control(pDX, kTexts, m_texts);
    DDX_Control(pDX, kTree, m_tree);
    DDX_Control(pDX, kCountSpin, m_spin);
    DDX_Control(pDX, kPreview, m_preview);
    DDX_Control(pDX, kColor, m_color);
    DDX_Text(pDX, kName, name);
    DDV_MaxChars(pDX, name, 8);
    DDX_Text(pDX, kHeight, height);
    DDV_MinMaxDouble(pDX, height, 0, 100000);
    DDX_Text(pDX, kCount, count);
    // Wider than the spin button's range of 1 to 100, so a typed count of 500 passes here although
    // the arrows' range ends at 100.
    DDV_MinMaxInt(pDX, count, 1, 1000);
    DDX_Check(pDX, kSeparate, separate);
    DDX_Radio(pDX, kModeA, mode);
    DDX_CBString(pDX, kFont, font);
    DDX_CBIndex(pDX, kArrange, arrangement);
    DDX_LBIndex(pDX, kPhrases, phrase);
    DDX_Slider(pDX, kLevel, level);
    DDX_DateTimeCtrl(pDX, kDate, date);
  }

  BOOL OnInitDialog() override {
    // Controls bound first, so that filling them precedes the exchange of their values.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kPhrases, m_phrases);
    DDX_Control(&bind, kTexts, m_texts);
    DDX_Control(&bind, kTree, m_tree);
    DDX_Control(&bind, kCountSpin, m_spin);
    for (const wchar_t* p : {L"道路", L"广场", L"绿地"}) m_phrases.AddString(p);
    m_texts.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_texts.InsertColumn(0, L"文字", LVCFMT_LEFT, 80);
    m_texts.InsertColumn(1, L"高度", LVCFMT_RIGHT, 40);
    const wchar_t* rows[][2] = {{L"乙", L"12.50"}, {L"甲", L"3.50"}, {L"丙", L"7.00"}};
    // InsertItem sets only column 0; the height in column 1 needs the row to exist first.
    for (int i = 0; i < 3; ++i) {
      m_texts.InsertItem(i, rows[i][0]);
      m_texts.SetItemText(i, 1, rows[i][1]);
    }
    HTREEITEM r = m_tree.InsertItem(L"R");
    m_tree.InsertItem(L"R1", r);
    HTREEITEM c = m_tree.InsertItem(L"C");
    m_tree.InsertItem(L"C1", c);
    // The arrows act on the count field, which is their buddy.
    m_spin.SetBuddy(GetDlgItem(kCount));
    m_spin.SetRange(1, 100);
    static_cast<CSliderCtrl*>(GetDlgItem(kLevel))->SetRange(0, 10);
    grid = std::make_unique<CGridCtrl>();
    // The grid is a child of this dialog under an id that the template lacks, and events for kGrid
    // reach OnCellEdit through the same map as the others.
    grid->Create(CRect{}, this, kGrid);
    grid->SetRowCount(3);
    grid->SetColumnCount(3);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    grid->SetItemText(0, 1, L"最小");
    grid->SetItemText(0, 2, L"最大");
    SetTimer(kTimer, 300);
    // Comes last because the base class loads the members into the controls, and an index such as
    // phrase can only select an entry that is already there.
    return CDialog::OnInitDialog();
  }

  // Releases the grid while its parent window still exists, then destroys the dialog. Resetting is
  // harmless if OnInitDialog never created a grid.
  BOOL DestroyWindow() override {
    grid.reset();
    return CDialog::DestroyWindow();
  }

  // The map is built on the first call and shared by all instances, so it may hold only member
  // function pointers and ids, nothing belonging to one dialog.
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {
        onEvent(Event::CloseUp, kFont, &SampleDialog::OnFontCloseUp),
        onEvent(Event::Changed, kName, &SampleDialog::OnNameChanged),
        onClicked(kSeparate, &SampleDialog::OnSeparate),
        onEvent(Event::SelChange, kPhrases, &SampleDialog::OnPhrase),
        onEvent(Event::DblClick, kPhrases, &SampleDialog::OnPhraseDouble),
        onEvent(Event::ItemChanged, kTexts, &SampleDialog::OnTextChanged),
        onEvent(Event::ColumnClick, kTexts, &SampleDialog::OnSort),
        onEvent(Event::EndLabelEdit, kTexts, &SampleDialog::OnLabelEdit),
        onEvent(Event::RightClick, kTexts, &SampleDialog::OnTextsRightClick),
        onEvent(Event::Drop, kTree, &SampleDialog::OnTreeDrop),
        onEvent(Event::EndCellEdit, kGrid, &SampleDialog::OnCellEdit),
        onEvent(Event::DeltaPos, kCountSpin, &SampleDialog::OnSpin),
        onEvent(Event::KillFocus, kHeight, &SampleDialog::OnHeightLeft),
        onClicked(kColor, &SampleDialog::OnColor),
        onClicked(kOpen, &SampleDialog::OnOpen),
        onClicked(kAsk, &SampleDialog::OnAsk),
        onCommand(kClearTexts, &SampleDialog::OnClearTexts),
        onCommand(kDeleteText, &SampleDialog::OnDeleteText),
        onTimer(&SampleDialog::OnTimer),
    };
    return map;
  }

  void note(const CString& what) { events.push_back(what); }

  void OnFontCloseUp() {
    CString text;
    m_font.GetLBText(m_font.GetCurSel(), text);
    note(L"closeup " + text);
  }
  // Reads the text from the control, since the member name changes only when data is exchanged.
  void OnNameChanged() {
    CString text;
    GetDlgItemText(kName, text);
    note(L"name " + text);
  }
  void OnSeparate() {
    // Brings the members up to date with the controls. The next line asks the check box itself, so
    // it does not rely on separate.
    UpdateData(TRUE);
    GetDlgItem(kArrange)->EnableWindow(IsDlgButtonChecked(kSeparate));
    note(L"separate");
  }
  void OnPhrase() {
    CString text;
    m_phrases.GetText(m_phrases.GetCurSel(), text);
    note(L"phrase " + text);
  }
  void OnPhraseDouble() { note(L"double"); }
  void OnTextChanged(Notification& n) {
    CString line;
    line.Format(L"row %d %x>%x", n.item, n.oldState, n.newState);
    note(line);
    // Acts only when a row goes from unselected to selected. A change from 0 to 2 (LVIS_SELECTED)
    // copies the row's text to the name field; a later change that keeps the selected bit, such as
    // ticking the check box, leaves the field alone.
    if ((n.newState & LVIS_SELECTED) && !(n.oldState & LVIS_SELECTED))
      SetDlgItemText(kName, m_texts.GetItemText(n.item, 0));
  }
  void OnSort(Notification& n) {
    // subItem is the clicked column and must be 0 or 1, the bounds of ascending_.
    ascending_[n.subItem] = !ascending_[n.subItem];
    struct Key {
      CListCtrl* list;
      int column;
      bool ascending;
    } key{&m_texts, n.subItem, ascending_[n.subItem]};
    // SortItemsEx hands the comparison row indexes rather than item data, which is why a and b can
    // go straight to GetItemText. The lambda captures nothing, so the list, column and direction
    // travel through the address of key; that local outlives the sort, which finishes before the
    // call returns.
    m_texts.SortItemsEx(
        [](LPARAM a, LPARAM b, LPARAM k) {
          auto* key = reinterpret_cast<Key*>(k);
          // Both texts are padded with zeros to 15 characters so that numbers with equal decimals
          // sort by value. Unpadded, 12.50 would come before 3.50; padded, 3.50 has a 0 where
          // 12.50 has its 1 and comes first.
          CString x = key->list->GetItemText(int(a), key->column),
                  y = key->list->GetItemText(int(b), key->column);
          while (x.GetLength() < 15) x = L"0" + x;
          while (y.GetLength() < 15) y = L"0" + y;
          int order = x.CompareNoCase(y);
          return key->ascending ? order : -order;
        },
        reinterpret_cast<DWORD_PTR>(&key));
    note(L"sorted");
  }
  // A true result accepts the new label. Find gives -1 when there is no exclamation mark, so only
  // labels containing one are refused.
  void OnLabelEdit(Notification& n) { n.result = n.text.Find(L'!') < 0; }
  void OnTextsRightClick(Notification& n) {
    CMenu menu;
    menu.LoadMenu(kContextMenu);
    menu.GetSubMenu(0)->EnableMenuItem(40003, MF_GRAYED);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
    CString line;
    line.Format(L"rclick %d", n.item);
    note(line);
  }
  void OnDeleteText() {
    // Searching from -1 starts before the first row and yields the first selected one, or -1 if
    // there is none. The event is noted in either case.
    int row = m_texts.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0) m_texts.DeleteItem(row);
    note(L"deleted");
  }
  void OnClearTexts() { m_texts.DeleteAllItems(); }
  // Moves the dragged node and its children after the target.
  void OnTreeDrop(Notification& n) {
    // The copy becomes a sibling of the target, directly after it. A top-level target has no
    // parent, so TVI_ROOT stands in. Dropping R on C gives the order C, R at the top level.
    HTREEITEM moved = m_tree.InsertItem(
        m_tree.GetItemText(n.treeItem),
        m_tree.GetParentItem(n.target) ? m_tree.GetParentItem(n.target) : TVI_ROOT, n.target);
    // Asks for the first child again on each pass, because the body deletes the one it has just
    // copied and its handle is then no longer valid.
    for (HTREEITEM c = m_tree.GetChildItem(n.treeItem); c; c = m_tree.GetChildItem(n.treeItem)) {
      m_tree.InsertItem(m_tree.GetItemText(c), moved);
      m_tree.DeleteItem(c);
    }
    // The old node goes last, as its text and children were read from it above.
    m_tree.DeleteItem(n.treeItem);
    m_tree.SelectItem(moved);
  }
  void OnCellEdit(Notification& n) {
    wchar_t* end = nullptr;
    std::wcstod(n.text, &end);
    // wcstod leaves end at the first character it could not use, so 2.5 ends at the terminator and
    // passes, while 2.5m stops at the m and is refused with -1. Empty text also ends at the
    // terminator and needs its own test.
    if (n.text.IsEmpty() || *end) n.result = -1;
  }
  void OnSpin(Notification& n) {
    CString line;
    line.Format(L"spin %+d", n.delta);
    note(line);
  }
  void OnHeightLeft() { note(L"height left"); }
  void OnColor() {
    CColorDialog chooser(m_color.GetColor());
    if (chooser.DoModal() == IDOK) m_color.SetColor(chooser.GetColor());
  }
  void OnOpen() {
    // The filter is a list of label and pattern pairs separated by bars and closed by two.
    // Cancelling leaves openedFile as it was.
    CFileDialog chooser(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST,
                        L"DWG(*.dwg)|*.dwg|所有文件(*.*)|*.*||", this);
    if (chooser.DoModal() == IDOK) openedFile = chooser.GetPathName();
  }
  void OnAsk() {
    lastAnswer = MessageBox(L"真的要清空吗?", L"警告", MB_YESNOCANCEL | MB_ICONWARNING);
  }
  void OnTimer(UINT_PTR id) {
    if (id != kTimer) return;
    m_phrases.SetCurSel(0);
    // Windows timers repeat, so this makes the tick happen once.
    KillTimer(kTimer);
    note(L"tick");
  }
};

}  // namespace sample
