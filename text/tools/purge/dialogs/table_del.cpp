/*
 * Runs a dialog that lists one symbol table of a drawing and erases the selected records that
 * nothing uses. A radio click reaches fill, which remembers the kind and rebuilds the rows;
 * deletion then finds each record by that kind and the name read back from column 0. database_ is
 * the working drawing after OnInitDialog and own_ once a file has been opened, and the handlers
 * work on whichever it points to. A null database_ makes listing and deleting return early.
 */
#include "text/tools/purge/dialogs/table_del.h"

#include <vector>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"
#include "text/tools/purge/table_rows.h"

namespace text {
namespace {

const MenuTemplate kMenu{
    109,
    {{0,
      L"文件(&F)",
      {{ctabledel::kOpenDrawing, L"打开DWG文件(&O)"}, {}, {ctabledel::kExit, L"退出(&X)"}}}}};

std::vector<ControlTemplate> templateControls() {
  std::vector<ControlTemplate> list{{IDC_STATIC, ControlKind::GroupBox, L""}};
  // WS_GROUP goes on the first radio button alone, 1019, so the group that starts there takes in
  // the other four.
  for (const TableKindInfo& info : kTableKinds)
    list.push_back({info.radio, ControlKind::RadioButton, info.caption,
                    info.radio == kTableKinds[0].radio ? DWORD(WS_GROUP) : DWORD(0)});
  list.push_back({ctabledel::kDelete, ControlKind::Button, L"删除"});
  list.push_back({ctabledel::kRows, ControlKind::ListCtrl});
  return list;
}

constexpr COLORREF kBackground = RGB(255, 240, 255);
constexpr wchar_t kUnused[] = L"可以删除";

}  // namespace

const DialogTemplate ctabledel::kTemplate{108, L"图表删除", templateControls(), &kMenu};

ctabledel::ctabledel(CWnd* parent) : CDialog(kTemplate, parent) {}
ctabledel::~ctabledel() = default;

const MessageMap& ctabledel::GetMessageMap() const {
  // Built once, on the first call, and shared by later dialogs. The loop reads kTableKinds, so an
  // entry added there gets its button and its handler together.
  static const MessageMap map = [] {
    MessageMap rows;
    for (const TableKindInfo& info : kTableKinds)
      rows.push_back(onEvent(Event::Clicked, info.radio, &ctabledel::OnRadio));
    rows.push_back(onClicked(kDelete, &ctabledel::OnDelete));
    rows.push_back(onCommand(kOpenDrawing, &ctabledel::OnOpenDrawing));
    // Leaving by the menu goes through OnOK, so DoModal returns IDOK; closing the window returns
    // IDCANCEL.
    rows.push_back(onCommand(kExit, &ctabledel::OnOK));
    return rows;
  }();
  return map;
}

void ctabledel::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kRows, list_);
}

BOOL ctabledel::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  images_.Create(16, 16, ILC_MASK | ILC_COLOR8, 1, 1);
  // The icon becomes image 0, the index fill passes to InsertItem for each row.
  images_.Add(M_GetPxaIcon());
  list_.SetImageList(&images_, LVSIL_SMALL);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  // Widths scale with the list's font: if "1" is 7 pixels wide, the name column gets 30 * 7 + 15 =
  // 225 and the other two 85.
  const int width = list_.GetStringWidth(L"1");
  list_.InsertColumn(0, L"名称", LVCFMT_LEFT, 30 * width + 15);
  list_.InsertColumn(1, L"类型", LVCFMT_LEFT, 10 * width + 15);
  list_.InsertColumn(2, L"备注", LVCFMT_LEFT, 10 * width + 15);
  list_.SetBkColor(kBackground);
  list_.SetTextBkColor(kBackground);
  database_ = acdbHostApplicationServices()->workingDatabase();
  return TRUE;
}

BOOL ctabledel::DestroyWindow() {
  // database_ may point into own_, so both are cleared together, before the window goes.
  own_.reset();
  database_ = nullptr;
  images_.DeleteImageList();
  return CDialog::DestroyWindow();
}

void ctabledel::OnRadio(Notification& n) {
  for (const TableKindInfo& info : kTableKinds)
    if (info.radio == n.id) fill(info.kind);
}

void ctabledel::fill(int kind) {
  kind_ = kind;
  if (!database_) return;
  // A dimension style table that cannot be opened leaves the former rows.
  if (kind != kDimStyles) list_.DeleteAllItems();
  std::vector<TableRow> rows;
  // Marks are judged only for the working drawing; with own_ set the third column stays blank,
  // though erasing still asks the filter.
  if (!listTableRows(database_, kind, !own_, rows)) return;
  // Needed for dimension styles, whose former rows were kept until the table proved readable.
  list_.DeleteAllItems();
  const wchar_t* type = tableKindInfo(kind).type;
  for (const TableRow& row : rows) {
    const int index = list_.InsertItem(list_.GetItemCount(), row.name, 0);
    list_.SetItemText(index, 1, type);
    list_.SetItemText(index, 2, row.purgeable ? kUnused : L"");
    list_.SetItemData(index, DWORD_PTR(index));
  }
}

void ctabledel::OnDelete() {
  if (AfxMessageBox(L"真的删除吗?", MB_YESNO | MB_ICONWARNING) != IDYES) return;
  if (!database_) return;
  // Runs from the bottom because DeleteItem moves later rows up: with rows 2 and 3 selected,
  // removing 3 first leaves 2 at its index.
  for (int index = list_.GetItemCount() - 1; index >= 0; --index) {
    if (!(list_.GetItemState(index, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    // Only what nothing uses at this moment goes; a row still in use stays.
    if (eraseUnusedRecord(database_, kind_, list_.GetItemText(index, 0))) list_.DeleteItem(index);
  }
}

void ctabledel::OnOpenDrawing() {
  if (own_) {
    own_.reset();
    database_ = nullptr;  // the working drawing is not listed again
  }
  CFileDialog chooser(TRUE, L"dwg", L"open", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      L"DWG(*.dwg)|*.dwg|所有文件(*.*)|*.*||", this);
  // Cancelling keeps the working drawing listed if no file was open; otherwise database_ stays
  // null until a file is chosen.
  if (chooser.DoModal() != IDOK) return;
  // Created without the default drawing, as a database that readDwgFile is to fill must be.
  own_ = std::make_unique<AcDbDatabase>(false, true);
  own_->readDwgFile(chooser.GetPathName().GetString());  // unread: empty tables, empty lists
  database_ = own_.get();
}

}  // namespace text
