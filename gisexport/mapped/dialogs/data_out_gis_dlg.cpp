// CDataOutGisDlg: its template, opening, the layer rows and the message box.
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"

#include <algorithm>
#include <cwchar>

#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/menu.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace gisexport {
namespace {

// Grid lines, check boxes, header drag and drop, full-row selection, multiple work areas.
constexpr DWORD kLayerListStyles = LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP |
                                   LVS_EX_FULLROWSELECT | 0x2000;

// The width is given in characters and turned into pixels when the dialog opens, so it follows the
// list's font.
struct LayerColumn {
  const wchar_t* heading;
  int characters;
  int format;
};

// The order is shared with other code: RowLayerId reads the ID back from column 0, and AddLayerRow
// fills the other six in this sequence. Moving a column here means moving it there too.
constexpr LayerColumn kLayerColumns[] = {
    {L"ID", 6, LVCFMT_CENTER},           {L"名称", 16, LVCFMT_LEFT},
    {L"CAD图层", 16, LVCFMT_CENTER},     {L"CAD对象类型", 16, LVCFMT_CENTER},
    {L"CAD对象名称", 16, LVCFMT_CENTER}, {L"GIS图层名称", 16, LVCFMT_CENTER},
    {L"GIS图层类型", 16, LVCFMT_CENTER},
};

}  // namespace

// The output types stand in a different order from the workspace kinds' numbers: ShapeFiles is
// first here but is kind 1. The choice is therefore carried as text, and its position in the box
// must not be used as a kind.
const DialogTemplate CDataOutGisDlg::kTemplate{
    207,
    L"数据导出至ArcGIS",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"输出类型:"},
        {kOutputType,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN,
         {L"ShapeFiles", L"ArcSDE", L"Microsoft Access", L"ArcInfo"},
         {LayoutHint::kSameRow, 20}},
        {kLayerList,
         ControlKind::ListCtrl,
         L"",
         LVS_REPORT | LVS_SHOWSELALWAYS,
         {},
         {LayoutHint::kNewRow, 120, 14}},
        {kMessages,
         ControlKind::Edit,
         L"",
         ES_MULTILINE | ES_READONLY,
         {},
         {LayoutHint::kNewRow, 120, 5}},
        {kExport, ControlKind::Button, L"数据导出", 0, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"关闭", BS_DEFPUSHBUTTON},
    }};

// The commands are in the third popup, at index 2. The two empty ones before it hold that
// position, so removing them would shift it.
const MenuTemplate CDataOutGisDlg::kMenu{202,
                                         {{0, L"", {}},
                                          {0, L"", {}},
                                          {0,
                                           L"",
                                           {{kCheckAll, L"全部选择(&A)"},
                                            {kUncheckAll, L"全部清除(&U)"},
                                            {0, L""},
                                            {kCheckSelected, L"选择(&S)"},
                                            {kUncheckSelected, L"清除(&C)"},
                                            {0, L""},
                                            {kNewAccessFile, L"新建ACCESS文件(&F)"},
                                            {kCreateTables, L"创建ACCESS表格(&T)"}}}}};

// The recordsets start without a database. OpenMappingDatabase later opens them together with
// m_database.
CDataOutGisDlg::CDataOutGisDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_layerSet(nullptr), m_fieldSet(nullptr) {}

const MessageMap& CDataOutGisDlg::GetMessageMap() const {
  // The map is built on the first call and then shared by all instances, which works because it
  // holds only ids and member pointers.
  static const MessageMap map = {
      onCommand(kCheckAll, &CDataOutGisDlg::OnCheckAll),
      onCommand(kUncheckAll, &CDataOutGisDlg::OnUncheckAll),
      onCommand(kCheckSelected, &CDataOutGisDlg::OnCheckSelected),
      onCommand(kUncheckSelected, &CDataOutGisDlg::OnUncheckSelected),
      onEvent(Event::RightClick, kLayerList, &CDataOutGisDlg::OnListRClick),
      onEvent(Event::DblClick, kLayerList, &CDataOutGisDlg::OnListDblClk),
      onCommand(kNewAccessFile, &CDataOutGisDlg::OnNewAccessFile),
      onCommand(kCreateTables, &CDataOutGisDlg::OnCreateTables),
      onClicked(kExport, &CDataOutGisDlg::OnExport),
  };
  return map;
}

void CDataOutGisDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The controls are attached before the output type is exchanged through one of them. The combo
  // box exchanges its text, so m_outputType holds a name such as ShapeFiles.
  DDX_Control(pDX, kOutputType, m_outputTypeBox);
  DDX_Control(pDX, kLayerList, m_layerList);
  DDX_Control(pDX, kMessages, m_messageBox);
  DDX_CBString(pDX, kOutputType, m_outputType);
}

// The order matters: the list needs its columns before rows can be filled in, the rows come from
// the opened recordset, and the ticks need the rows.
BOOL CDataOutGisDlg::OnInitDialog() {
  // The base call runs the data exchange that attaches the control members, so the list cannot be
  // used before it.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  m_layerList.DeleteAllItems();
  // Column 0 is deleted until that fails, because the remaining columns move down by one each
  // time.
  while (m_layerList.DeleteColumn(0)) {}
  // The width of one digit is the unit for the columns: at 8 pixels, the ID column with its 6
  // characters becomes 6 * 8 + 15 = 63 pixels wide.
  const int unit = m_layerList.GetStringWidth(L"0");
  int column = 0;
  for (const LayerColumn& c : kLayerColumns)
    m_layerList.InsertColumn(column++, c.heading, c.format, c.characters * unit + 15);
  m_layerList.SetExtendedStyle(m_layerList.GetExtendedStyle() | kLayerListStyles);
  OpenMappingDatabase();
  FillLayerList();
  TickExportedRows();
  UpdateData(FALSE);
  return TRUE;
}

BOOL CDataOutGisDlg::DestroyWindow() {
  // The recordsets are closed before the database they read from. Each is asked first, since
  // opening the mapping may have failed.
  if (m_layerSet.IsOpen()) m_layerSet.Close();
  if (m_fieldSet.IsOpen()) m_fieldSet.Close();
  if (m_database.IsOpen()) m_database.Close();
  return CDialog::DestroyWindow();
}

// The result of the opening is not passed on. A failure shows only in m_layerSet not being open,
// which FillLayerList and FindLayerRow test before they read. The file name is appended directly,
// so the folder must end in a separator.
void CDataOutGisDlg::OpenMappingDatabase() {
  CString folder;
  M_GetPxaDataDir(folder);
  m_mappingPath = folder + L"gisdata.mdb";
  plandb::OpenMappingRecordsets(m_driverName, m_mappingPath, m_database, m_layerSet, m_fieldSet);
}

// The list is emptied before the recordset is looked at, so a mapping that is not open gives an
// empty list and not the old rows.
void CDataOutGisDlg::FillLayerList() {
  m_layerList.DeleteAllItems();
  if (!m_layerSet.IsOpen()) return;
  // An empty filter brings back all layers if an earlier query had narrowed them. Like the sort,
  // it takes effect with Requery.
  m_layerSet.m_strFilter = L"";
  m_layerSet.m_strSort = L"sortnum asc";
  m_layerSet.Requery();
  // MoveFirst must not be called on an empty recordset, hence the way out here.
  if (m_layerSet.GetRecordCount() <= 0) return;
  CString id;
  for (m_layerSet.MoveFirst(); !m_layerSet.IsEOF(); m_layerSet.MoveNext()) {
    id.Format(L"%d", m_layerSet.m_ID);
    AddLayerRow(id, m_layerSet.m_name, m_layerSet.m_cadlayernm, m_layerSet.m_cadseltype,
                m_layerSet.m_cadouttype, m_layerSet.m_gislayernm, m_layerSet.m_gislaytype);
  }
}

void CDataOutGisDlg::AddLayerRow(CString id, CString name, CString cadLayer, CString cadSelType,
                                 CString cadOutType, CString gisLayer, CString gisLayerType) {
  const int row = m_layerList.InsertItem(m_layerList.GetItemCount(), id);
  // The item data keeps the position at which the row was added. The layer's ID is not stored
  // there but read from the text of column 0.
  m_layerList.SetItemData(row, DWORD_PTR(row));
  // The texts go into columns 1 to 6, so they must stand in the order of kLayerColumns after its
  // ID.
  const CString* texts[] = {&name, &cadLayer, &cadSelType, &cadOutType, &gisLayer, &gisLayerType};
  int column = 1;
  for (const CString* text : texts) m_layerList.SetItemText(row, column++, *text);
}

// Restores the ticks of the layers exported last time. It only sets ticks and never clears one,
// and a remembered ID that is no longer in the mapping simply matches no row.
void CDataOutGisDlg::TickExportedRows() {
  for (int row = 0; row < m_layerList.GetItemCount(); ++row) {
    const int id = RowLayerId(row);
    const bool exported = std::find(m_exportedLayerIds.begin(), m_exportedLayerIds.end(), id) !=
                          m_exportedLayerIds.end();
    if (exported) m_layerList.SetCheck(row, TRUE);
  }
}

// Turns the text of column 0 back into the number that FillLayerList formatted, so "12" gives 12.
// Text that does not start with a number gives 0.
int CDataOutGisDlg::RowLayerId(int row) const {
  return int(std::wcstol(m_layerList.GetItemText(row, 0), nullptr, 10));
}

// The whole text is read, extended and written back. A break goes only between messages: "a" and
// then "b" give "a\r\nb", and an empty message adds no blank line.
void CDataOutGisDlg::AppendMessage(CString text) {
  if (text.IsEmpty()) return;
  CString all;
  m_messageBox.GetWindowText(all);
  if (!all.IsEmpty()) all += L"\r\n";
  all += text;
  m_messageBox.SetWindowText(all);
}

// Looks the layer up among the rows of the current query. Without a match it returns false and
// leaves the four texts unchanged. The search moves the recordset to its end, so it must not be
// called from inside another walk over m_layerSet.
bool CDataOutGisDlg::FindLayerRow(int layerId, CString& cadLayer, CString& cadOutType,
                                  CString& gisLayer, CString& gisLayerType) {
  if (!m_layerSet.IsOpen() || m_layerSet.GetRecordCount() <= 0) return false;
  bool found = false;
  // Every match is copied: the last one wins.
  for (m_layerSet.MoveFirst(); !m_layerSet.IsEOF(); m_layerSet.MoveNext()) {
    if (m_layerSet.m_ID != layerId) continue;
    cadLayer = m_layerSet.m_cadlayernm;
    cadOutType = m_layerSet.m_cadouttype;
    gisLayer = m_layerSet.m_gislayernm;
    gisLayerType = m_layerSet.m_gislaytype;
    found = true;
  }
  return found;
}

int CDataOutGisDlg::ChooseSaveFile(CString filter, CString defaultExtension, CString& path) {
  // FALSE makes this a save dialog, and the user is asked before an existing file is chosen. On
  // cancel the result is 0 and the path keeps its old value.
  CFileDialog chooser(FALSE, defaultExtension, L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                      nullptr);
  if (chooser.DoModal() != IDOK) return 0;
  path = chooser.GetPathName();
  return 1;
}

}  // namespace gisexport
