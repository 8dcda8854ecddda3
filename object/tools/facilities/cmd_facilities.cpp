// schoolmj: the land area a facility needs, looked up in the dialog and tried on the plan as a
// square of that area dragged into place.
#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/facilities/dialogs/school_dlg.h"
#include "object/tools/facilities/facilities_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"

namespace object {
namespace {

// The area of the row shown when the planner confirmed the dialog; false when cancelled.
bool askArea(double& area) {
  ModuleResources resources;
  school dialog;
  if (dialog.DoModal() != IDOK) return false;
  area = dialog.m_area;
  return true;
}

// A square of the side with its corner at the origin, closed by a fifth vertex on the first.
bool appendSquare(double side, ads_name made) {
  auto square = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}, {0, 0}};
  for (const AcGePoint2d& corner : corners) square->addVertexAt(square->numVerts(), corner);
  square->setElevation(0);
  square->setDatabaseDefaults();
  square->setConstantWidth(0);
  if (!M_Append(square.get(), made)) return false;
  square.release()->close();
  return true;
}

void dragFromOrigin(const ads_name square) {
  SelectionSetGuard dragged;
  acedSSAdd(square, nullptr, dragged.name());
  const ads_point origin = {0, 0, 0};
  ads_point to;
  M_Drag(origin, dragged.name(), to, 1);
}

}  // namespace

void schoolmj() {
  double area = 0;
  if (!askArea(area)) return;
  if (area <= 0) {
    acutPrintf(L"\n用地面积为零!");
    return;
  }
  ads_name square;
  if (appendSquare(std::sqrt(area), square)) dragFromOrigin(square);
  acutPrintf(L"\n最小用地面积:%.2f平方米。", area);
}

}  // namespace object
