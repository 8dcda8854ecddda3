// CTuzeOptionDlg: the layers shown and hidden per sheet viewport kind.
#include "rgix/sheets/boundary_lines/dialogs/tuze_option_dlg.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/xrecord.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "rgix/common/data_folder.h"
#include "rgix/sheets/layouts/sheet_dictionary.h"
#include "rgix/sheets/sheet_tools/dialogs/row_sort.h"

namespace rgix {
namespace {

using TuzeDlg = CTuzeOptionDlg;

// Only the hidden text is ever tested; this one is for display.
constexpr const wchar_t* kShownState = L"显示";
constexpr const wchar_t* kDictionary = L"pxa_dict";
constexpr const wchar_t* kPrmFilter = L"参数文件(*.prm)|*.prm|所有文件(*.*)|*.*||";
// The chooser appends the extension to a name typed without one.
constexpr const wchar_t* kPrmExtension = L"prm";

ControlTemplate at(int id, ControlKind kind, const wchar_t* text, LayoutHint::Place place,
                   DWORD style = 0) {
  return {id, kind, text, style, {}, LayoutHint{place}};
}

// The show and hide buttons of each kind, in column order.
constexpr int kStateButtons[kViewportKinds][2] = {{TuzeDlg::kRoadShow, TuzeDlg::kRoadHide},
                                                  {TuzeDlg::kLandShow, TuzeDlg::kLandHide},
                                                  {TuzeDlg::kTextShow, TuzeDlg::kTextHide},
                                                  {TuzeDlg::kPlaceShow, TuzeDlg::kPlaceHide}};

std::vector<ControlTemplate> tuzeOptionControls() {
  using P = LayoutHint;
  const ControlKind button = ControlKind::Button;
  std::vector<ControlTemplate> all = {
      {TuzeDlg::kList, ControlKind::ListCtrl, L"", 0, {}, {P::kAuto, 60, 14}}};
  for (int kind = 0; kind < kViewportKinds; ++kind) {
    // The same text captions the box, heads the list column and is the xrecord key, so changing it
    // also cuts the dialog off from lists already stored in drawings.
    all.push_back(at(IDC_STATIC, ControlKind::GroupBox, TuzeDlg::kKindKeys[kind],
                     kind == 0 ? P::kNewColumn : P::kNewRow));
    all.push_back(at(kStateButtons[kind][0], button, kShownState, P::kNewRow));
    all.push_back(at(kStateButtons[kind][1], button, kHiddenState, P::kSameRow));
  }
  for (const ControlTemplate& last :
       {at(TuzeDlg::kExport, button, L"输出", P::kNewRow), at(TuzeDlg::kImport, button, L"输入", P::kSameRow),
        at(IDOK, button, L"确定", P::kSameRow, BS_DEFPUSHBUTTON),
        at(IDCANCEL, button, L"取消", P::kSameRow)})
    all.push_back(last);
  return all;
}

// Imported cells can hold any text; whatever differs from the hidden state counts as shown.
bool isHidden(const CString& state) { return state.CompareNoCase(kHiddenState) == 0; }

// Layer names do not depend on case, so "road" in a stored list finds the layer "ROAD".
bool listed(const CStringArray& names, const CString& name) {
  for (int i = 0; i < names.GetSize(); ++i)
    if (names[i].CompareNoCase(name) == 0) return true;
  return false;
}

std::vector<CString> layerNames() {
  std::vector<CString> names;
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return names;
  Opened<AcDbSymbolTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return names;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (layer) names.push_back(M_GetTableName(layer.get()));
  }
  return names;
}

}  // namespace

const DialogTemplate CTuzeOptionDlg::kTemplate{157, L"图层显示设置", tuzeOptionControls()};

const MessageMap& CTuzeOptionDlg::GetMessageMap() const {
  // The first template argument is the kind's index in kKindKeys; SetSelectedState adds 1 to reach
  // its column.
  static const MessageMap map = {
      onClicked(kRoadShow, &TuzeDlg::onState<0, false>),
      onClicked(kRoadHide, &TuzeDlg::onState<0, true>),
      onClicked(kLandShow, &TuzeDlg::onState<1, false>),
      onClicked(kLandHide, &TuzeDlg::onState<1, true>),
      onClicked(kTextShow, &TuzeDlg::onState<2, false>),
      onClicked(kTextHide, &TuzeDlg::onState<2, true>),
      onClicked(kPlaceShow, &TuzeDlg::onState<3, false>),
      onClicked(kPlaceHide, &TuzeDlg::onState<3, true>),
      onClicked(kExport, &TuzeDlg::OnExport),
      onClicked(kImport, &TuzeDlg::OnImport),
      onEvent(Event::ColumnClick, kList, &TuzeDlg::OnColumnClick),
  };
  return map;
}

void CTuzeOptionDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, kList, m_list); }

BOOL CTuzeOptionDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which binds m_list; the list cannot be used before it.
  CDialog::OnInitDialog();
  // One transparent picture of 1 x 20 makes the rows 20 pixels high.
  m_rowHeight.Create(1, 20, ILC_COLOR8 | ILC_MASK, 1, 1);
  m_list.SetImageList(&m_rowHeight, LVSIL_SMALL);
  // Widths follow the font: with an "a" 7 pixels wide, the name column gets 18 * 7 + 15 = 141 and
  // each state column 8 * 7 + 15 = 71.
  const int w = m_list.GetStringWidth(L"a");
  m_list.DeleteAllItems();
  // Each deletion moves the next column to index 0, so the loop ends when none is left.
  while (m_list.DeleteColumn(0)) {}
  m_list.InsertColumn(0, L"图层名称", LVCFMT_LEFT, 18 * w + 15);
  for (int kind = 0; kind < kViewportKinds; ++kind)
    m_list.InsertColumn(kind + 1, kKindKeys[kind], LVCFMT_LEFT, 8 * w + 15);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP |
                          LVS_EX_FULLROWSELECT);
  // The columns must exist by now, as the rows write their states into them.
  FillLayerRows();
  return TRUE;
}

void CTuzeOptionDlg::ReadLayerList(const CString& key, CStringArray& list) {
  list.RemoveAll();
  const ResbufChain chain = readSheetXrecord(kDictionary, key);
  // Items of other groups are skipped, and the list was emptied first, so nothing from an earlier
  // read remains.
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == 1 && rb->resval.rstring) list.Add(rb->resval.rstring);
}

bool CTuzeOptionDlg::WriteLayerList(const CString& key, const CStringArray& list) {
  auto* record = new AcDbXrecord;
  if (!M_AddEntToDict(kDictionary, key, record)) {
    // A record the dictionary did not take still belongs to this method; one it took belongs to
    // the drawing and is only closed, through stored.
    delete record;
    return false;
  }
  Opened<AcDbXrecord> stored(record);
  // The new record is already in place without data, so a later ReadLayerList gets no names for
  // this kind.
  if (list.GetSize() == 0) return false;
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  // Each name becomes one group-1 node hung on the tail, in list order; the first also becomes the
  // head.
  for (int i = 0; i < list.GetSize(); ++i) {
    resbuf* rb = acutBuildList(1, list[i].GetString(), 0);
    (tail ? tail->rbnext : head) = rb;
    tail = rb;
  }
  const ResbufChain chain(head);
  // setFromRbChain copies the data, so the chain is needed only up to this call.
  return stored->setFromRbChain(chain.get()) == Acad::eOk;
}

bool CTuzeOptionDlg::ReadHiddenLists(CStringArray (&lists)[kViewportKinds]) {
  bool any = false;
  for (int kind = 0; kind < kViewportKinds; ++kind) {
    // Read on a line of its own, so that all kinds are filled even after one has set the result to
    // true.
    ReadLayerList(kKindKeys[kind], lists[kind]);
    any = any || lists[kind].GetSize() > 0;
  }
  return any;
}

bool CTuzeOptionDlg::ReadTuzeLayerFile(CStringArray (&lists)[kViewportKinds]) {
  CString path;
  if (!M_GetDataFilePath(kTuzeLayerFile, path)) return false;
  for (CStringArray& list : lists) list.RemoveAll();
  CStringArray cells;
  int columns = 0;
  const plandb::ParameterFileRead read = readTuzeLayerFile(path, cells, columns);
  plandb::tellDamage(read);  // told; the rows then show every layer
  // The names are taken only from a file read whole; otherwise the lists stay empty as cleared
  // above.
  return read.complete() && hiddenLayerNames(cells, columns, lists) > 0;
}

void CTuzeOptionDlg::FillLayerRows() {
  CStringArray lists[kViewportKinds];
  // The data file counts only when the drawing hides nothing in any kind: a single stored name in
  // one kind is enough to leave the file unread for all four.
  if (!ReadHiddenLists(lists)) ReadTuzeLayerFile(lists);
  // Rows come from the drawing's layers, so a listed name without such a layer gets no row.
  for (const CString& name : layerNames()) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), name);
    for (int kind = 0; kind < kViewportKinds; ++kind)
      m_list.SetItemText(row, kind + 1, listed(lists[kind], name) ? kHiddenState : kShownState);
  }
}

// Changes the cells only; the drawing is written in OnOK. Without a selected row nothing happens.
void CTuzeOptionDlg::SetSelectedState(int kind, bool hide) {
  POSITION pos = m_list.GetFirstSelectedItemPosition();
  while (pos)
    m_list.SetItemText(m_list.GetNextSelectedItem(pos), kind + 1,
                       hide ? kHiddenState : kShownState);
}

void CTuzeOptionDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  CStringArray lists[kViewportKinds];
  // The list control is the only store of the states, so what is saved is what the rows show,
  // including imported ones.
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    for (int kind = 0; kind < kViewportKinds; ++kind)
      if (isHidden(m_list.GetItemText(row, kind + 1))) lists[kind].Add(m_list.GetItemText(row, 0));
  // Empty lists are written too; otherwise a kind whose last hidden layer was switched to shown
  // would keep its old names.
  for (int kind = 0; kind < kViewportKinds; ++kind) WriteLayerList(kKindKeys[kind], lists[kind]);
  EndDialog(IDOK);
}

void CTuzeOptionDlg::OnExport() {
  CFileDialog chooser(FALSE, kPrmExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      kPrmFilter, this);
  if (chooser.DoModal() != IDOK) return;
  CStringArray cells;
  // Cells go out row by row, the layer name first and then its states, the order in which OnImport
  // lays them out again.
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    for (int column = 0; column < kTuzeLayerColumns; ++column)
      cells.Add(m_list.GetItemText(row, column));
  std::wstring why;
  if (!writeTuzeLayerFile(chooser.GetPathName(), cells, why))
    M_ReportFailureBox(L"输出失败!", M_FileReason(chooser.GetPathName(), why.c_str()), L"",
                       MB_OK, this);
}

// Any column count is taken: the cells fill the rows as far as the list has columns. The file is
// read first; the rows are replaced only when it was read whole.
void CTuzeOptionDlg::OnImport() {
  CFileDialog chooser(TRUE, kPrmExtension, nullptr,
                      OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kPrmFilter, this);
  if (chooser.DoModal() != IDOK) return;
  CStringArray cells;
  int columns = 0;
  const plandb::ParameterFileRead read = readTuzeLayerFile(chooser.GetPathName(), cells, columns);
  if (!read.complete()) {
    // Told only: the list is as it was, and OK still applies it.
    ::MessageBox(this, L"输入失败!\n" + read.why, L"", MB_OK);
    return;
  }
  m_list.DeleteAllItems();
  // Also keeps the division below from dividing by zero.
  if (columns == 0) return;
  for (int i = 0; i < cells.GetSize(); ++i) {
    // With 5 columns, cell 7 goes to row 1, column 2. Column 0 comes first in each row and inserts
    // it, so the later cells have a row to be set in.
    const int row = i / columns, column = i % columns;
    if (column == 0)
      m_list.InsertItem(row, cells[i]);
    else
      m_list.SetItemText(row, column, cells[i]);
  }
}

void CTuzeOptionDlg::OnColumnClick(Notification& n) {
  // Starts at 0, so the first click sorts ascending. The direction flips on each click, whichever
  // column is clicked.
  m_sortAscending = m_sortAscending == 0 ? 1 : 0;
  SortRowsByColumn(m_list, n.subItem, m_sortAscending == 1);
}

}  // namespace rgix
