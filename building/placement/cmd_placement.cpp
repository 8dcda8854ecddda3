// addbud and M_AddBudParm: the dialog opened, and the action of its last button run in command
// context with the dialog's values.
#include "building/placement/dialogs/add_build.h"
#include "building/placement/placement_commands.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"

namespace building {

namespace {

// The standard building layer, made when the drawing lacks it.
CString outlineLayer() { return M_GetLayerText(L"XG-BUD", 1); }

// The entity names of a selection of one entity type, in selection order; false when cancelled.
bool selectNames(const wchar_t* mode, const wchar_t* prompt, const wchar_t* type,
                 SelectionSetGuard& selection) {
  ResbufChain filter(acutBuildList(RTDXF0, type, 0));
  const wchar_t* prompts[2] = {prompt, L""};
  return acedSSGet(mode, prompts, nullptr, filter.get(), selection.name()) == RTNORM;
}

void traceOutlines(const BuildingSettings& settings) {
  const CString layer = outlineLayer();
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetPlineByLineOut(points, bulges)) return;
    BuildFromOutline(settings, layer, points, bulges);
  }
}

void selectedPolylines(const BuildingSettings& settings) {
  const CString layer = outlineLayer();
  SelectionSetGuard selection;
  if (!selectNames(L":$", L"\n选择闭合多段线:", L"LWPOLYLINE", selection)) return;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name polyline;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // An open polyline comes back closed by its first point.
    if (acedSSName(selection.name(), i, polyline) == RTNORM &&
        M_GetPlineByPline(polyline, points, bulges))
      BuildFromOutline(settings, layer, points, bulges);
  }
}

void pickedPoint(const BuildingSettings& settings) {
  const CString layer = outlineLayer();
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetPlineByPt(points, bulges)) BuildFromOutline(settings, layer, points, bulges);
}

void curvesInOrder(const BuildingSettings& settings) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetLinkPlinePts(points, bulges))
    BuildFromOutline(settings, outlineLayer(), points, bulges);
}

void takeValuesFromBuilding(CAddBuild& dialog) {
  SelectionSetGuard selection;
  if (!selectNames(L":$:S", L"\n选择建筑实体(PXA_BUILDING):", L"PXA_BUILDING", selection)) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(selection.name());
  dialog.m_values =
      valuesOfBuilding(ids.length() == 1 ? ids[0] : AcDbObjectId::kNull, dialog.m_values);
  dialog.showValues();
}

void giveValuesToBuildings(CAddBuild& dialog) {
  if (!dialog.takeValues()) return;
  SelectionSetGuard selection;
  if (!selectNames(L":$", L"\n选择建筑实体:", L"PXA_BUILDING", selection)) return;
  giveValues(dialog.m_values, pxaSelectionSetIds(selection.name()));
}

}  // namespace

void addbud() { ShowAddBuild(); }

void M_AddBudParm() {
  CAddBuild* dialog = placementDialog();
  if (!dialog) return;
  const BuildingSettings settings = dialog->settings();
  const bool floorsInRange =
      settings.values.floors >= kFewestFloors && settings.values.floors <= kMostFloors;
  switch (dialog->m_action) {
    case kTakeValues: takeValuesFromBuilding(*dialog); return;
    case kGiveValues: giveValuesToBuildings(*dialog); return;
    default: break;
  }
  // A building is never made with a floor count out of range.
  if (!floorsInRange) return;
  switch (dialog->m_action) {
    case kTraceOutlines: traceOutlines(settings); break;
    case kSelectedPolylines: selectedPolylines(settings); break;
    case kPickedPoint: pickedPoint(settings); break;
    case kCurvesInOrder: curvesInOrder(settings); break;
    default: break;
  }
}

}  // namespace building
