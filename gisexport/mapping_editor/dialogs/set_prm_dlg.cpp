// CSetPrmDlg: its template, its lists and the current rows.
#include "gisexport/mapping_editor/dialogs/set_prm_dlg.h"

#include <cwchar>

#include "host/win/data_exchange.h"
#include "host/win/menu.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace gisexport {
namespace {

// Full-row selection, grid lines, header drag and drop, multiple work areas.
constexpr DWORD kEditorListStyles = 0x2031;

// The width is given in characters and turned into pixels by setEditorColumns.
struct EditorColumn {
  const wchar_t* heading;
  int characters;
  int format;
};

// The order has to match the texts FillLayerList passes for a row. The ID must stay in column 0,
// where setCurrentLayerRow reads it back.
constexpr EditorColumn kLayerMappingColumns[] = {
    {L"ID", 4, LVCFMT_CENTER},           {L"参数名称", 18, LVCFMT_LEFT},
    {L"CAD图层名", 16, LVCFMT_CENTER},   {L"CAD对象类型", 16, LVCFMT_CENTER},
    {L"CAD对象名称", 16, LVCFMT_CENTER}, {L"GIS图层名称", 16, LVCFMT_CENTER},
    {L"GIS图层类型", 16, LVCFMT_CENTER}, {L"GIS图层别名", 16, LVCFMT_CENTER},
    {L"最小显示比例", 16, LVCFMT_CENTER}, {L"最大显示比例", 16, LVCFMT_CENTER},
    {L"排序", 16, LVCFMT_CENTER},
};

// Matches the texts in FillFieldList. OnFieldChanged reads the ID from column 0 and OnAddField the
// GIS name from column 2, so moving either column means changing those methods.
constexpr EditorColumn kFieldMappingColumns[] = {
    {L"ID", 4, LVCFMT_CENTER},          {L"CAD输出属性", 16, LVCFMT_CENTER},
    {L"GIS字段名称", 12, LVCFMT_CENTER}, {L"GIS字段别名", 12, LVCFMT_CENTER},
    {L"GIS字段类型", 12, LVCFMT_CENTER}, {L"GIS字段大小", 12, LVCFMT_CENTER},
    {L"排列顺序", 8, LVCFMT_CENTER},     {L"LAYERID", 16, LVCFMT_CENTER},
};

template <std::size_t N>
void setEditorColumns(CListCtrl& list, const EditorColumn (&columns)[N]) {
  list.DeleteAllItems();
  // DeleteColumn fails once no column is left, which ends the loop.
  while (list.DeleteColumn(0)) {}
  const int unit = list.GetStringWidth(L"0");
  int column = 0;
  // Each width is the character count times the width of "0", plus 15 pixels: with a 6-pixel
  // digit, 18 characters give 123 and 4 give 39.
  for (const EditorColumn& c : columns)
    list.InsertColumn(column++, c.heading, c.format, c.characters * unit + 15);
  list.SetExtendedStyle(list.GetExtendedStyle() | kEditorListStyles);
}

// Needs at least one text, since the first one creates the row. The others go to the columns from
// 1 on: the increment has already happened in the test, hence column - 1 in the call.
void appendEditorRow(CListCtrl& list, std::initializer_list<CString> texts) {
  const int row = list.InsertItem(list.GetItemCount(), *texts.begin());
  list.SetItemData(row, DWORD_PTR(row));
  int column = 0;
  for (const CString& text : texts)
    if (column++ > 0) list.SetItemText(row, column - 1, text);
}

// The casts to long at the call sites choose between the two overloads; a plain int would be
// ambiguous between double and long.
CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString formatted(const wchar_t* format, long value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

const DialogTemplate CSetPrmDlg::kTemplate{
    201,
    L"设置ArcGIS输出参数",
    {
        {kLayerList, ControlKind::ListCtrl, L"", LVS_REPORT | LVS_SHOWSELALWAYS, {},
         {LayoutHint::kNewRow, 120, 12}},
        {kFieldList, ControlKind::ListCtrl, L"", LVS_REPORT | LVS_SHOWSELALWAYS, {},
         {LayoutHint::kNewRow, 120, 14}},
    }};

// The order of the popups matters: showMenu takes 0 for the layer list's menu and 1 for the field
// list's. The entries with ID 0 and no text are separators.
const MenuTemplate CSetPrmDlg::kMenu{202,
                                     {{0,
                                       L"",
                                       {{kAddLayer, L"添加(&A)"},
                                        {kModifyLayer, L"修改(&C)"},
                                        {0, L""},
                                        {kCopyLayer, L"复制(&F)"},
                                        {0, L""},
                                        {kDeleteLayer, L"删除(&D)"}}},
                                      {0,
                                       L"",
                                       {{kAddField, L"添加(&A)"},
                                        {kModifyField, L"修改(&C)"},
                                        {0, L""},
                                        {kDeleteField, L"删除(&D)"}}}}};

// The recordsets start without a database and are opened in OnInitDialog, so the methods test
// IsOpen before they use them.
CSetPrmDlg::CSetPrmDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_layerSet(nullptr), m_fieldSet(nullptr) {}

const MessageMap& CSetPrmDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::RightClick, kLayerList, &CSetPrmDlg::OnLayerRClick),
      onEvent(Event::RightClick, kFieldList, &CSetPrmDlg::OnFieldRClick),
      onEvent(Event::ItemChanged, kLayerList, &CSetPrmDlg::OnLayerChanged),
      onEvent(Event::ItemChanged, kFieldList, &CSetPrmDlg::OnFieldChanged),
      onEvent(Event::DblClick, kLayerList, &CSetPrmDlg::OnLayerDblClk),
      onEvent(Event::DblClick, kFieldList, &CSetPrmDlg::OnFieldDblClk),
      onCommand(kAddLayer, &CSetPrmDlg::OnAddLayer),
      onCommand(kModifyLayer, &CSetPrmDlg::OnModifyLayer),
      onCommand(kCopyLayer, &CSetPrmDlg::OnCopyLayer),
      onCommand(kDeleteLayer, &CSetPrmDlg::OnDeleteLayer),
      onCommand(kAddField, &CSetPrmDlg::OnAddField),
      onCommand(kModifyField, &CSetPrmDlg::OnModifyField),
      onCommand(kDeleteField, &CSetPrmDlg::OnDeleteField),
  };
  return map;
}

void CSetPrmDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kLayerList, m_layerList);
  DDX_Control(pDX, kFieldList, m_fieldList);
}

BOOL CSetPrmDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CString folder;
  M_GetPxaDataDir(folder);
  m_mappingPath = folder + L"gisdata.mdb";
  setEditorColumns(m_layerList, kLayerMappingColumns);
  setEditorColumns(m_fieldList, kFieldMappingColumns);
  // Has to come before the lists are filled. If the recordsets do not open, the dialog still
  // appears, with empty lists.
  plandb::OpenMappingRecordsets(m_driverName, m_mappingPath, m_database, m_layerSet, m_fieldSet);
  FillLayerList();
  FillFieldList();
  return TRUE;
}

BOOL CSetPrmDlg::DestroyWindow() {
  // The recordsets are closed before the database they read from.
  if (m_layerSet.IsOpen()) m_layerSet.Close();
  if (m_fieldSet.IsOpen()) m_fieldSet.Close();
  if (m_database.IsOpen()) m_database.Close();
  return CDialog::DestroyWindow();
}

void CSetPrmDlg::FillLayerList() {
  m_layerList.DeleteAllItems();
  if (!m_layerSet.IsOpen()) return;
  // Sets filter and sort afresh, because copyFieldMappings leaves the recordset ordered by ID.
  m_layerSet.m_strFilter = L"";
  m_layerSet.m_strSort = L"sortnum asc";
  m_layerSet.Requery();
  if (m_layerSet.GetRecordCount() > 0) {
    for (m_layerSet.MoveFirst(); !m_layerSet.IsEOF(); m_layerSet.MoveNext()) {
      const plandb::CLayerListSet& s = m_layerSet;
      appendEditorRow(m_layerList,
                      {formatted(L"%d", long(s.m_ID)), s.m_name, s.m_cadlayernm, s.m_cadseltype,
                       s.m_cadouttype, s.m_gislayernm, s.m_gislaytype, s.m_aliasnm,
                       formatted(L"%.0f", s.m_minscale), formatted(L"%.0f", s.m_maxscale),
                       formatted(L"%d", long(s.m_sortnum))});
    }
  }
  // The current row is kept by position, not by ID. After row 2 is deleted, the mapping that moved
  // up into row 2 becomes current; after the last row is deleted the position is out of range and
  // no row is selected again.
  if (m_layerRow < 0 || m_layerRow >= m_layerList.GetItemCount()) return;
  m_layerList.EnsureVisible(m_layerRow, FALSE);
  m_layerList.SetItemState(m_layerRow, LVIS_SELECTED | LVIS_FOCUSED,
                           LVIS_SELECTED | LVIS_FOCUSED);
  m_layerList.SetHotItem(m_layerRow);
  // The selection made here raises no notification: the row is made current as one would.
  setCurrentLayerRow(m_layerRow);
}

// The ID is read back from the text of column 0 and has to be set before FillFieldList, which
// queries by it. An empty text gives ID 0.
void CSetPrmDlg::setCurrentLayerRow(int row) {
  m_layerRow = row;
  m_layerId = int(std::wcstol(m_layerList.GetItemText(row, 0), nullptr, 10));
  FillFieldList();
}

// The recordset queried here is the one that the modify, copy and delete operations walk
// afterwards. The fill leaves it past its last row, so those methods position it again themselves.
void CSetPrmDlg::FillFieldList() {
  m_fieldList.DeleteAllItems();
  if (!m_fieldSet.IsOpen()) return;
  plandb::RequeryLayerFields(m_fieldSet, m_layerId);
  if (m_fieldSet.GetRecordCount() <= 0) return;
  for (m_fieldSet.MoveFirst(); !m_fieldSet.IsEOF(); m_fieldSet.MoveNext()) {
    const plandb::CFieldListSet& s = m_fieldSet;
    appendEditorRow(m_fieldList,
                    {formatted(L"%d", long(s.m_ID)), s.m_cadname, s.m_gisname, s.m_aliasnm,
                     s.m_gistype, formatted(L"%d", long(s.m_fieldsize)),
                     formatted(L"%d", long(s.m_sortnum)), formatted(L"%d", long(s.m_layerId))});
  }
}

void CSetPrmDlg::showMenu(int popup) {
  CMenu menu;
  menu.LoadMenu(kMenu);
  // The chosen item arrives as a command and reaches its handler through the onCommand entries of
  // the message map. An index without a popup shows nothing.
  if (CMenu* items = menu.GetSubMenu(popup)) items->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

void CSetPrmDlg::OnLayerRClick(Notification& notification) {
  showMenu(0);
  notification.result = 0;
}

void CSetPrmDlg::OnFieldRClick(Notification& notification) {
  showMenu(1);
  notification.result = 0;
}

// Making the row current also refills the field list, so the lower list follows the selection in
// the upper one.
void CSetPrmDlg::OnLayerChanged(Notification& notification) {
  setCurrentLayerRow(notification.item);
  notification.result = 0;
}

void CSetPrmDlg::OnFieldChanged(Notification& notification) {
  m_fieldRow = notification.item;
  // toCurrentField later searches for this ID, so a field operation still finds its row after the
  // recordset has moved.
  m_fieldId = int(std::wcstol(m_fieldList.GetItemText(notification.item, 0), nullptr, 10));
}

// Opens the mapping in m_layerId, not the row in the notification, and so relies on the item
// change from the click having made that row current.
void CSetPrmDlg::OnLayerDblClk(Notification& notification) {
  OnModifyLayer();
  notification.result = 0;
}

void CSetPrmDlg::OnFieldDblClk(Notification& notification) {
  OnModifyField();
  notification.result = 0;
}

}  // namespace gisexport
