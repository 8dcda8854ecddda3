/*
 * Runs the sheet-view window's operations in command context: a button leaves its code in
 * m_operation, and mkTuZhiView reads it back and chooses the work. With no window open there is no
 * code, so nothing happens.
 */
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "pxa/core/sheetview/dialogs/tu_zhi_view.h"
#include "pxa/core/sheetview/sheet_layers.h"
#include "pxa/core/sheetview/sheetview_commands.h"

namespace pxa {
namespace {

// The entities the planner selects with "\n选择实体:"; false on a cancel or an empty selection.
bool selectEntities(SelectionSetGuard& selection) {
  const wchar_t* prompts[2] = {L"\n选择实体:", L""};
  return acedSSGet(L":$", prompts, nullptr, nullptr, selection.name()) == RTNORM;
}

void fixColors() {
  SelectionSetGuard selection;
  if (!selectEntities(selection)) return;
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(selection.name(), ids);
  FixColorsFromLayer(ids);
}

// The last answer lives while the host runs, across loads of the module.
int lastSheetLayerAnswer = 0;

void moveToSheetLayer() {
  int& answer = lastSheetLayerAnswer;
  if (!M_GetInt(L"选择[用地现状(0)/道路交通(1)/用地规划(2)/控制指标(3)/给水排水(4)]\n"
                L"[电力电信(5)/绿地系统(6)/村民安置(7)/城市设计(8)/公共设施(9)]",
                answer, answer, 0))
    return;
  // Answers are numbered differently from the categories of ShowSheetLayers: 用地现状 is answer 0 but
  // category 9, and 道路交通 is answer 1 but category 0.
  const CString layer = SheetLayerOfAnswer(answer);
  if (layer.IsEmpty()) return;
  // Asked for before the selection, so the layer is there when the entities are moved to it.
  M_MakeLayer(layer, 7, false);
  SelectionSetGuard selection;
  if (!selectEntities(selection)) return;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name entity;
    if (acedSSName(selection.name(), i, entity) == RTNORM) M_SetObjLayer(entity, layer);
  }
}

}  // namespace

void TuZhiView() { ShowTuZhiView(); }

void mkTuZhiView() {
  CTuZhiView* view = tuZhiView();
  if (!view) return;
  const int code = view->m_operation;
  // The initial -1, before a button is pressed, matches no branch.
  if (code >= 0 && code <= 10) ShowSheetLayers(code);
  else if (code == 11) SetAllLayersOn();
  else if (code == 12) fixColors();
  else if (code == 13) moveToSheetLayer();
}

}  // namespace pxa
