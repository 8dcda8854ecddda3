/*
 * Takes a database file chosen by the user, lists its tables and the first rows of one of them,
 * and writes the link to the selected row into the extended data of entities picked in the
 * drawing. A chosen file becomes the connection only once it has opened; loadRows then fills the
 * list from it and records the table, a selection in the list sets the key, and OnLink joins file,
 * table and key into one text. The listed rows and keys_ share one index, so loadRows rebuilds
 * both together.
 */
#include "text/landscape/database_link/dialogs/data_link.h"

#include <algorithm>

#include "host/db/opened.h"
#include "host/office/table_file.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/xdata.h"
#include "text/common/entity_picks.h"
#include "text/common/module_resources.h"
#include "text/landscape/database_link/link_text.h"
#include "text/landscape/database_link/linked_record.h"

namespace text {
namespace {

constexpr wchar_t kDatabaseFilter[] =
    L"Microsoft Access数据库(*.mdb)|*.mdb|SQLite数据库(*.sqlite;*.db)|*.sqlite;*.db|"
    L"所有文件(*.*)|*.*||";
constexpr int kColumnWidth = 80;

// A NULL cell becomes the literal <NULL>. keys_ is filled through this function too, so a row with
// a NULL first column is linked under that text.
CString shownText(const CellValue& cell) {
  return cell.kind == CellKind::Empty ? CString(L"<NULL>") : CString(cell.text.c_str());
}

}  // namespace

const DialogTemplate CDataLink::kTemplate{
    124,
    L"数据库链接",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {kChoose, ControlKind::Button, L"选择数据库"},
        {kTables, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {kView, ControlKind::Button, L"查看"},
        {kLink, ControlKind::Button, L"连接", WS_DISABLED},
        {kRows, ControlKind::ListCtrl, L"", LVS_SINGLESEL},
    }};

CDataLink::CDataLink() : CAcUiDialog(kTemplate) {}
CDataLink::~CDataLink() = default;

const MessageMap& CDataLink::GetMessageMap() const {
  static const MessageMap map{
      onClicked(kChoose, &CDataLink::OnChooseDatabase),
      onEvent(Event::CloseUp, kTables, &CDataLink::OnTableChosen),
      onEvent(Event::ItemChanged, kRows, &CDataLink::OnRowChanged),
      onEvent(Event::DblClick, kRows, &CDataLink::OnLink),
      onClicked(kLink, &CDataLink::OnLink),
      onClicked(kView, &CDataLink::OnView),
  };
  return map;
}

BOOL CDataLink::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // The members are bound to their controls before the style call below, which already goes
  // through rows_.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kTables, tables_);
  DDX_Control(&bind, kRows, rows_);
  rows_.SetExtendedStyle(rows_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  return TRUE;
}

void CDataLink::closeConnection() { connection_.reset(); }

// A file that does not open is told once, with its reason; the rows shown stay.
void CDataLink::OnChooseDatabase() {
  // The table names and the old connection go before the chooser opens. After a cancelled choice
  // or a file that does not open there is no connection, and loadRows and OnLink return at their
  // first test.
  tables_.ResetContent();
  closeConnection();
  // The lookup prints the message about a missing driver itself, before the chooser appears. Its
  // empty answer is acted on further down, once m_database has taken the chosen path.
  const CString driver = FindOdbcDriver(L"Access");
  CString chosen;
  {
    ModuleResources resources;
    CFileDialog chooser(TRUE, L"*.mdb", m_database, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                        kDatabaseFilter);
    if (chooser.DoModal() != IDOK) return;
    chosen = chooser.GetPathName();
  }
  m_database = chosen;
  // Opened through a local pointer and moved into connection_ only after success, so a connection_
  // that is not null holds an opened file.
  auto connection = std::make_unique<TableFile>();
  if (driver.IsEmpty()) return;
  CString why;
  if (!OpenDatabaseFile(m_database, *connection, why)) {
    AfxMessageBox(why, MB_OK);
    return;
  }
  for (const TableCatalogRow& row : connection->catalog())
    tables_.AddString(TableLinkText(row.owner.c_str(), row.name.c_str()));
  connection_ = std::move(connection);
  if (tables_.GetCount() == 0) return;
  CString first;
  // CBS_SORT makes item 0 the first name in sorted order, not the catalog's first. Setting the
  // window text selects no item, so the rows are loaded here directly instead of through
  // OnTableChosen.
  tables_.GetLBText(0, first);
  tables_.SetWindowText(first);
  loadRows(first);
}

void CDataLink::OnTableChosen() {
  const int chosen = tables_.GetCurSel();
  if (chosen < 0) return;
  CString table;
  tables_.GetLBText(chosen, table);
  loadRows(table);
}

void CDataLink::loadRows(const CString& table) {
  if (!connection_) return;
  m_table = table;
  Table read;
  const TableCatalogRow* named = nullptr;
  for (const TableCatalogRow& row : connection_->catalog())
    if (TableLinkText(row.owner.c_str(), row.name.c_str()).CompareNoCase(table) == 0) named = &row;
  // The read comes before the list is cleared, so a failed read leaves the rows on the screen. A
  // text that names no catalog table skips the read, and the empty `read` then ends in an empty
  // list.
  if (named && !connection_->read(named->name, read)) {
    AfxMessageBox(m_database + L": " + connection_->error().c_str(), MB_OK);
    return;
  }
  rows_.DeleteAllItems();
  while (rows_.GetColumnCount() > 0) rows_.DeleteColumn(0);
  keys_.clear();
  for (std::size_t c = 0; c < read.columns.size(); ++c)
    if (rows_.InsertColumn(int(c), read.columns[c].c_str(), LVCFMT_LEFT, kColumnWidth) != int(c))
      return;
  // A table of 30 rows lists indexes 0 to 24, one of 4 rows lists all four.
  const std::size_t shown = std::min<std::size_t>(read.rows.size(), kShownRows);
  for (std::size_t r = 0; r < shown; ++r) {
    const TableRow& row = read.rows[r];
    // The key is kept whole while the list text below is cut: a key of 50 characters shows 39 and
    // is still linked with all 50.
    keys_.push_back(shownText(row[0]));
    for (std::size_t c = 0; c < row.size(); ++c) {
      const CString text = shownText(row[c]).Left(kShownCharacters);
      // Column 0 creates the list item; the other columns can only set texts on an item that
      // exists.
      if (c == 0)
        rows_.InsertItem(int(r), text);
      else
        rows_.SetItemText(int(r), int(c), text);
    }
  }
}

void CDataLink::OnRowChanged(Notification& n) {
  // The list also reports deselected items and changes that belong to no single item (index -1).
  // Only a row that gains the selection sets the key, and the bound by keys_ keeps the index below
  // valid.
  if (n.item < 0 || n.item >= int(keys_.size()) || !(n.newState & LVIS_SELECTED)) return;
  m_key = keys_[std::size_t(n.item)];
  GetDlgItem(kLink)->EnableWindow(TRUE);
  GetDlgItem(kView)->EnableWindow(TRUE);
}

void CDataLink::OnLink() {
  if (!connection_) return;
  const CString link = MakeLinkText(m_database, m_table, m_key);
  // The Begin and Complete calls bracket the selection so that the modal dialog gives way to the
  // drawing. The closing call stands outside the test, because the dialog has to come back after a
  // cancelled selection too.
  BeginEditorCommand();
  AcDbObjectIdArray ids;
  if (selectIds(L"\n选择关联实体:", nullptr, ids) == RTNORM) {
    for (AcDbObjectId id : ids) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      if (entity) M_AddXdata(entity.get(), kLinkApplication, link);
    }
  }
  CompleteEditorCommand();
}

// The chosen path is not used.
void CDataLink::OnView() {
  closeConnection();
  ModuleResources resources;
  CFileDialog chooser(FALSE, L"*.mdb", m_database, OFN_HIDEREADONLY, kDatabaseFilter);
  chooser.DoModal();
}

}  // namespace text
