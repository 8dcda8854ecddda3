/*
 * Shows the floor blocks of the working drawing in a list and moves the view to the one
 * double-clicked. OnInitDialog first lets the base class attach the list, then makes the columns
 * and fills the rows once from floorRows. The rows keep no object ids: a block is found again
 * through the handle text in its last cell, so that column has to stay where kHandleColumn says.
 * The dialog only reads the blocks and changes nothing but the view.
 */
#include "object/tools/floors/dialogs/area_dlg.h"

#include <iterator>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/rxclass.h"
#include "host/win/data_exchange.h"
#include "object/tools/floors/floor_blocks.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

struct Column {
  const wchar_t* head;
  int units;  // width in widths of "龙"
  int format;
};
// The columns stand in the order of the cells of a FloorRow, which fillRows copies by index; a
// change in one needs the same change in the other.
constexpr Column kColumns[] = {{L"类型", 4, LVCFMT_LEFT},
                               {L"基底面积", 5, LVCFMT_LEFT},
                               {L"层数", 2, LVCFMT_RIGHT},
                               {L"建筑面积", 6, LVCFMT_RIGHT},
                               {L"ID号", 2, LVCFMT_RIGHT}};
constexpr int kHandleColumn = 4;

CString shownTotal(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// The block reference of a handle's text; null when it names none.
AcDbObjectId referenceOf(const CString& handle) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  // The false asks for an existing object only, so an unknown handle gives an error instead of a
  // new id.
  if (!db || db->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) != Acad::eOk)
    return AcDbObjectId::kNull;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  // The class name has to match exactly: an object of a class derived from the block reference is
  // turned down too.
  if (!entity || CString(entity->isA()->name()).CompareNoCase(L"AcDbBlockReference") != 0)
    return AcDbObjectId::kNull;
  return id;
}

// Pans so that the point comes to the middle of the view.
void panToCentre(const AcGePoint3d& point) {
  // Pan moves its first point onto its second, so the block's point is given first and the present
  // centre second.
  resbuf centre;
  if (acedGetVar(L"VIEWCTR", &centre) != RTNORM) return;
  const ads_point from = {point.x, point.y, point.z};
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.pan", RTPOINT, from, RTPOINT, centre.resval.rpoint, RTNONE);
}

}  // namespace

const DialogTemplate CAreaTj::kTemplate{
    119,
    L"建筑面积统计",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_REPORT, {}, {LayoutHint::kNewRow, 80, 16}},
        {IDC_STATIC, ControlKind::Static, L"总基底面积：", 0, {}, {LayoutHint::kNewRow}},
        {kTotalBase, ControlKind::Static, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        {IDC_STATIC, ControlKind::Static, L"总建筑面积：", 0, {}, {LayoutHint::kSameRow}},
        {kTotalBuilding, ControlKind::Static, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
    }};

const MessageMap& CAreaTj::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::DblClick, kList, &CAreaTj::OnRowDoubleClick),
  };
  return map;
}

void CAreaTj::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, kList, list_); }

BOOL CAreaTj::OnInitDialog() {
  // The base call runs DoDataExchange, which ties list_ to its control; the list calls below need
  // that done.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  list_.DeleteAllItems();
  // Column 0 is deleted until the call fails, which is when none is left.
  while (list_.DeleteColumn(0)) {
  }
  makeColumns();
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);
  fillRows();
  return TRUE;
}

void CAreaTj::makeColumns() {
  // Widths follow the list's own font: if the character is 12 wide, the first column gets 4 * 12 +
  // 15 = 63.
  const int unit = list_.GetStringWidth(L"龙");
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    list_.InsertColumn(i, kColumns[i].head, kColumns[i].format, kColumns[i].units * unit + 15);
}

void CAreaTj::fillRows() {
  ResbufChain filter(floorBlockFilter());
  SelectionSetGuard blocks;
  // With no floor block the two totals stay empty instead of showing 0.00.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), blocks.name()) != RTNORM) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(blocks.name());
  const FloorRows listed = floorRows({ids.begin(), ids.end()});
  for (const FloorRow& row : listed.rows) {
    // InsertItem sets the first cell itself and returns the row's index, so the loop starts at
    // column 1.
    const int at = list_.InsertItem(list_.GetItemCount(), row[0]);
    for (int column = 1; column < int(row.size()); ++column)
      list_.SetItemText(at, column, row[column]);
  }
  SetDlgItemText(kTotalBase, shownTotal(listed.base));
  SetDlgItemText(kTotalBuilding, shownTotal(listed.building));
}

// The dialog stays open; a row whose handle names no block reference does nothing.
void CAreaTj::OnRowDoubleClick(Notification& n) {
  // A double click below the last row carries no valid item index.
  if (n.item < 0 || n.item >= list_.GetItemCount()) return;
  // Dragging the headers changes only the order shown, not the index of a cell, so the handle is
  // still found here.
  const AcDbObjectId id = referenceOf(list_.GetItemText(n.item, kHandleColumn));
  if (id.isNull()) return;
  AcGePoint3d at;
  {
    // The inner scope closes the block before the pan command runs.
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference) return;
    at = reference->position();
  }
  panToCentre(at);
}

}  // namespace object
