/*
 * Lets the user arrange layer names into a display order by moving them between two lists, then
 * saves that order and applies it to the drawing. On opening, the saved order fills one list and
 * the drawing's remaining layers fill the other, which is kept sorted by name. The order list
 * keeps the sequence the user gives it, and its row texts are what OK saves and applies. The
 * result of the opening read is held until OK, where it decides whether the user must agree to
 * replace the file.
 */
#include "layer/layers/dialogs/lay_order.h"

#include <vector>

#include "host/rx/print.h"
#include "host/win/data_exchange.h"
#include "layer/layers/dialogs/list_columns.h"
#include "layer/layers/layer_order.h"
#include "layer/layers/layer_records.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"

namespace layer {
namespace {

constexpr ListColumn kColumns[] = {{L"层名", 10}};

// The selected rows, top to bottom.
std::vector<int> selectedRows(const CListCtrl& list) {
  std::vector<int> rows;
  POSITION at = list.GetFirstSelectedItemPosition();
  while (at) rows.push_back(list.GetNextSelectedItem(at));
  return rows;
}

// Deletes from the bottom up, because each deletion shifts the rows below it: for rows 1 and 3,
// deleting 1 first would turn row 3 into row 2. The rows must come in ascending order, as
// selectedRows gives them.
void removeRows(CListCtrl& list, const std::vector<int>& rows) {
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) list.DeleteItem(*row);
}

// Case is ignored, so a saved "Wall" also stands for the drawing's "WALL".
bool listHolds(const CListCtrl& list, const CString& name) {
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (list.GetItemText(row, 0).CompareNoCase(name) == 0) return true;
  return false;
}

std::vector<CString> rowTexts(const CListCtrl& list) {
  std::vector<CString> texts;
  for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, 0));
  return texts;
}

}  // namespace

const DialogTemplate CLayOrder::kTemplate{
    112,
    L"按图层显示顺序",
    {
        {-1, ControlKind::Static, L"图层列表："},
        {kLayers, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 20, 16}},
        {kMoveToOrder, ControlKind::Button, L">>"},
        {kMoveToLayers, ControlKind::Button, L"<<"},
        {kDefaultOrder, ControlKind::Button, L"缺省(&D)"},
        {-1, ControlKind::Static, L"新的图层显示顺序："},
        {kOrder, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 20, 16}},
        {IDOK, ControlKind::Button, L"确认(&))", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    }};

BOOL CLayOrder::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kLayers, layers_);
  DDX_Control(&bind, kOrder, order_);
  for (CListCtrl* list : {&layers_, &order_}) {
    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    // The sample is one full-width character; if it measures 12 pixels, the column is 10 × 12 + 15
    // = 135 pixels wide.
    insertListColumns(*list, kColumns, L"龙");
  }
  // The order list has to be filled first, because ListOtherLayers leaves out the names it finds
  // there.
  LoadOrder();
  ListOtherLayers();
  return CDialog::OnInitDialog();
}

const MessageMap& CLayOrder::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::Clicked, kMoveToOrder, &CLayOrder::OnMoveToOrder),
      onEvent(Event::Clicked, kMoveToLayers, &CLayOrder::OnMoveToLayers),
      onEvent(Event::Clicked, kDefaultOrder, &CLayOrder::OnDefaultOrder),
  };
  return map;
}

// A damaged file is told and gives no order; OK then asks before replacing it.
void CLayOrder::LoadOrder() {
  std::vector<CString> names;
  read_ = loadLayerOrder(orderFilePath(), names);
  plandb::tellDamage(read_);
  // After an incomplete read the order list stays empty on opening, so all the drawing's layers
  // appear in the layer list.
  if (!read_.complete()) return;
  order_.DeleteAllItems();
  for (const CString& name : names) order_.InsertItem(order_.GetItemCount(), name);
}

void CLayOrder::ListOtherLayers() {
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord* layer) {
    std::wstring name;
    layer->getName(name);
    if (!listHolds(order_, name.c_str())) addToLayers(name.c_str());
  });
}

void CLayOrder::addToLayers(const CString& name) {
  int row = 0;
  // Relies on the list being sorted already. With "A" and "C" in it, "b" passes row 0, stops at
  // row 1 and goes in there; an equal name goes after the one present.
  while (row < layers_.GetItemCount() && layers_.GetItemText(row, 0).CompareNoCase(name) <= 0)
    ++row;
  layers_.InsertItem(row, name);
}

// The moved names keep their order, all in front of the order list's first selected row.
void CLayOrder::OnMoveToOrder() {
  const std::vector<int> moved = selectedRows(layers_);
  const std::vector<int> marked = selectedRows(order_);
  // With nothing marked the names go to the end. With row 2 marked, two moved names take rows 2
  // and 3, and the marked row becomes row 4.
  int at = marked.empty() ? order_.GetItemCount() : marked.front();
  for (int row : moved) order_.InsertItem(at++, layers_.GetItemText(row, 0));
  removeRows(layers_, moved);
}

void CLayOrder::OnMoveToLayers() {
  const std::vector<int> moved = selectedRows(order_);
  // The texts are read before any row is removed, since the row numbers hold for the list as it
  // was selected.
  for (int row : moved) addToLayers(order_.GetItemText(row, 0));
  removeRows(order_, moved);
}

// The layer list stays as it is: a name may then stand in both lists.
void CLayOrder::OnDefaultOrder() {
  order_.DeleteAllItems();
  for (const wchar_t* key : defaultOrderKeys())
    order_.InsertItem(order_.GetItemCount(), M_GetLayerText(key, 0));
}

// An order that cannot be written is said in one line, with why; the drawing is ordered all the
// same.
void CLayOrder::OnOK() {
  // A refusal returns before anything is saved or ordered, and the dialog stays open.
  if (!plandb::confirmReplacing(read_, this)) return;
  const std::vector<CString> names = rowTexts(order_);
  CString why;
  if (!saveLayerOrder(orderFilePath(), names, why)) {
    acutPrintf(L"\n图层显示顺序未能保存!");
    M_TellReason(why);
  }
  {
    // The inner scope ends the saved modes before the dialog closes. Empty texts are erased first,
    // so they are gone when the order is applied.
    plandb::SavedModes modes;
    EraseEmptyTexts();
    applyLayerOrder(names);
  }
  CDialog::OnOK();
}

}  // namespace layer
