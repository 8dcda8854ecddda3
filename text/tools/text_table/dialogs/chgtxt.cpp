/*
 * Shows text rows in a list and writes edits back to the database they came from. The rows are
 * held in rows_, and item i of the list shows rows_[i], so whatever reorders or replaces the rows
 * must rebuild the list and settle current_, which indexes both. An edit goes to the database
 * first, and the row and its cell follow only when that succeeded. Which database is meant depends
 * on opened_: while it holds a drawing, edits go there, otherwise to the working drawing.
 */
#include "text/tools/text_table/dialogs/chgtxt.h"

#include "host/db/hostappservices.h"
#include "host/ge/pi.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/menu.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "text/common/text_files.h"
#include "text/tools/styles/font_names.h"

namespace text {
namespace {

constexpr const wchar_t* kDrawingFilter = L"DWG(*.dwg)|*.dwg|所有文件(*.*)|*.*||";

const MenuTemplate kMenu{106,
                         {{0,
                           L"文件(&F)",
                           {{chgtxt::kOpenDrawing, L"打开DWG文件(&O)"},
                            {chgtxt::kSaveDrawing, L"保存DWG文件(&S)"},
                            {},
                            {chgtxt::kExit, L"退出(&X)"}}},
                          {0, L"输出(&O)", {{chgtxt::kExport, L"文本输出(&O)"}}}}};

// The columns: head, width in units of "龙" and alignment.
struct Column {
  const wchar_t* head;
  int units;
  int format;
};
// The position in this table is the index into a TextRow, so the order must match the column
// constants that go with the rows.
constexpr Column kColumns[kColumnCount] = {
    {L"文字", 20, LVCFMT_LEFT},    {L"字体", 8, LVCFMT_LEFT},      {L"高度", 4, LVCFMT_RIGHT},
    {L"宽度因子", 4, LVCFMT_RIGHT}, {L"旋转角度", 4, LVCFMT_RIGHT}, {L"倾斜度", 4, LVCFMT_RIGHT},
    {L"ID号", 4, LVCFMT_RIGHT},
};

// The fields' controls by the column they show.
constexpr int kFieldOfColumn[] = {chgtxt::kString, chgtxt::kStyle, chgtxt::kHeight,
                                  chgtxt::kWidthFactor, chgtxt::kRotation, chgtxt::kOblique};

}  // namespace

// LVS_EDITLABELS allows editing of an item's label, which is column 0, the string; the other
// values change through the fields. LVS_SINGLESEL fits the single current_ row.
const DialogTemplate chgtxt::kTemplate{
    105,
    L"修改所有文字",
    {
        {kRows, ControlKind::ListCtrl, L"", LVS_SINGLESEL | LVS_EDITLABELS},
        {IDC_STATIC, ControlKind::Static, L"高度:"},
        {kHeight, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"角度:"},
        {kRotation, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"宽度因子:"},
        {kWidthFactor, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"字体:"},
        {kStyle, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {IDC_STATIC, ControlKind::Static, L"倾斜:"},
        {kOblique, ControlKind::Edit},
        {kCounter, ControlKind::Static},
        {IDC_STATIC, ControlKind::Static, L"文字:"},
        {kString, ControlKind::Edit},
        {kChange, ControlKind::Button, L"更改(&C)"},
    },
    &kMenu};

const MessageMap& chgtxt::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::EndLabelEdit, kRows, &chgtxt::OnEndLabelEdit),
      onEvent(Event::ColumnClick, kRows, &chgtxt::OnColumnClick),
      onEvent(Event::ItemChanged, kRows, &chgtxt::OnItemChanged),
      onClicked(kChange, &chgtxt::OnChange),
      onCommand(kOpenDrawing, &chgtxt::OnOpenDrawing),
      onCommand(kSaveDrawing, &chgtxt::OnSaveDrawing),
      onCommand(kExport, &chgtxt::OnExport),
      onCommand(kExit, &chgtxt::OnExit),
  };
  return map;
}

void chgtxt::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kStyle, styles_);
  DDX_Control(pDX, kCounter, counter_);
  DDX_Control(pDX, kWidthFactor, widthFactor_);
  DDX_Control(pDX, kString, string_);
  DDX_Control(pDX, kHeight, height_);
  DDX_Control(pDX, kOblique, oblique_);
  DDX_Control(pDX, kRotation, rotation_);
  DDX_Control(pDX, kRows, list_);
}

BOOL chgtxt::OnInitDialog() {
  // The base call comes first because it attaches the control members through DoDataExchange;
  // list_ is used right after it.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // A click flips the flag before sorting, so starting from false makes the first click on a
  // column sort ascending.
  ascending_.fill(false);
  list_.DeleteAllItems();
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  // Widths scale with the font: if the character is 12 pixels wide, the 20-unit column gets 255
  // pixels and a 4-unit column 63.
  const int unit = list_.GetStringWidth(L"龙");
  for (int column = 0; column < kColumnCount; ++column)
    list_.InsertColumn(column, kColumns[column].head, kColumns[column].format,
                       kColumns[column].units * unit + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);
  listDatabase(acdbHostApplicationServices()->workingDatabase());
  return TRUE;
}

// Handles mean something only within their own database, so edits must look them up here. The
// pointer stays owned by opened_ or by the host.
AcDbDatabase* chgtxt::shownDatabase() const {
  return opened_ ? opened_.get() : acdbHostApplicationServices()->workingDatabase();
}

void chgtxt::listDatabase(AcDbDatabase* db) {
  rows_ = modelSpaceTextRows(db);
  // An index into the former rows has no meaning for the new ones.
  current_ = -1;
  showRows();
  addStyleNames(db);
}

// Rebuilds the list from rows_ in their order. Column 0 is the item itself, the others are its
// sub-items.
void chgtxt::showRows() {
  list_.DeleteAllItems();
  for (const TextRow& row : rows_) {
    const int item = list_.InsertItem(list_.GetItemCount(), row[0]);
    for (int column = 1; column < kColumnCount; ++column)
      list_.SetItemText(item, column, row[column]);
  }
}

void chgtxt::addStyleNames(AcDbDatabase* db) {
  for (const CString& name : textStyleNames(db)) styles_.AddString(name);
}

void chgtxt::backToWorkingDrawing() {
  // Dropping the opened drawing first makes shownDatabase answer with the working drawing before
  // its rows are listed.
  opened_.reset();
  listDatabase(acdbHostApplicationServices()->workingDatabase());
}

void chgtxt::OnItemChanged(Notification& n) {
  // Only a newly selected row counts. A repeated notice for the current row is ignored, which
  // keeps it from overwriting what has been typed in the fields.
  if (!(n.newState & LVIS_SELECTED) || n.item < 0 || n.item == current_) return;
  current_ = n.item;
  // The loop stops before the handle, which has no field.
  for (int column = 0; column < kColumnHandle; ++column)
    SetDlgItemText(kFieldOfColumn[column], rows_[current_][column]);
  CString counter;
  counter.Format(L"%d/%d", current_, int(rows_.size()));
  counter_.SetWindowText(counter);
}

void chgtxt::OnChange() {
  TextRow typed;
  for (int column = 0; column < kColumnHandle; ++column)
    GetDlgItemText(kFieldOfColumn[column], typed[column]);
  // Typed numbers are brought to the form of the cells before use: "0.8" becomes "0.80" and "x"
  // becomes "0.00". The loop relies on the numeric columns lying together between the height and
  // the handle.
  for (int column = kColumnHeight; column < kColumnHandle; ++column)
    typed[column] = twoDecimalCell(typed[column]);
  if (current_ < 0) return;
  TextRow& row = rows_[current_];
  // The handle comes from the stored row, since the typed one has none. If no text takes the
  // values, row and list keep the old ones.
  if (!applyTextValues(shownDatabase(), row[kColumnHandle], valuesOfRow(typed))) return;
  for (int column = 0; column < kColumnHandle; ++column) {
    row[column] = typed[column];
    list_.SetItemText(current_, column, row[column]);
  }
}

void chgtxt::OnEndLabelEdit(Notification& n) {
  n.result = FALSE;  // the cell changes only when its text did
  if (n.cancelled || n.item < 0) return;
  TextRow& row = rows_[n.item];
  if (n.text == row[kColumnString]) return;
  // Only the string is written here, so the text's height and angles keep their full precision.
  if (!applyTextString(shownDatabase(), row[kColumnHandle], n.text)) return;
  row[kColumnString] = n.text;
  list_.SetItemText(n.item, kColumnString, n.text);
}

void chgtxt::OnColumnClick(Notification& n) {
  if (n.subItem < 0 || n.subItem >= kColumnCount) return;
  ascending_[n.subItem] = !ascending_[n.subItem];
  // Sorting moves the rows, so the current one is remembered by its handle and looked up again
  // afterwards. With no current row the handle is empty and the search loop does not run.
  const CString currentHandle = current_ >= 0 ? rows_[current_][kColumnHandle] : CString();
  sortTextRows(rows_, n.subItem, ascending_[n.subItem]);
  current_ = -1;
  for (int i = 0; i < int(rows_.size()) && !currentHandle.IsEmpty(); ++i)
    if (rows_[i][kColumnHandle] == currentHandle) current_ = i;
  // Put back after the rebuild, so that a notification raised while the list is refilled cannot
  // leave another row current.
  const int kept = current_;
  showRows();
  current_ = kept;
}

void chgtxt::OnOpenDrawing() {
  CFileDialog chooser(TRUE, L"dwg", L"open", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      kDrawingFilter, this);
  if (chooser.DoModal() != IDOK) return;
  // The drawing opened before is closed as soon as a file is chosen; cancelling the chooser keeps
  // it.
  opened_.reset();
  // Made without default contents, because readDwgFile is to fill it. It moves into opened_ only
  // after a successful read; otherwise it is destroyed on return.
  auto drawing = std::make_unique<AcDbDatabase>(false, true);
  if (drawing->readDwgFile(chooser.GetPathName().GetString()) != Acad::eOk) {
    M_TellReason(M_FileReason(chooser.GetPathName(), drawing->fileErrorMessage().c_str()));
    backToWorkingDrawing();
    return;
  }
  opened_ = std::move(drawing);
  listDatabase(opened_.get());
}

void chgtxt::OnSaveDrawing() {
  CFileDialog chooser(FALSE, L"dwg", L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDrawingFilter,
                      this);
  if (chooser.DoModal() != IDOK || !opened_) return;
  // Each row is written back, edited or not, so the saved numbers are those of the cells: a height
  // of 3.456 is saved as 3.46.
  for (const TextRow& row : rows_) applyTextValues(opened_.get(), row[kColumnHandle], valuesOfRow(row));
  if (opened_->saveAs(chooser.GetPathName().GetString()) != Acad::eOk)
    M_TellReason(M_FileReason(chooser.GetPathName(), opened_->fileErrorMessage().c_str()));
  // This comes last because it destroys the opened database, whose error message is still read
  // above.
  backToWorkingDrawing();
}

void chgtxt::OnExport() {
  CFileDialog chooser(FALSE, L"txt", L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFileFilter,
                      this);
  if (chooser.DoModal() != IDOK) return;
  // Lines follow the rows as they are now sorted, from whichever drawing is listed.
  std::vector<CString> lines;
  for (const TextRow& row : rows_) lines.push_back(exportLine(row));
  CString why;
  if (!writeTextLines(chooser.GetPathName(), lines, why))
    M_TellReason(M_FileReason(chooser.GetPathName(), why));
}

}  // namespace text
