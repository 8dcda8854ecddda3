// ReadLsd, DwgOutLsd and FindLsd (elevation points from and to workbooks, and searched),
// DixinOutLsd (elevation points at the vertices of terrain models), and ExcelInPln and
// ExcelOutPln (polyline vertices from and to workbooks).
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/terrain.h"
#include "text/common/append_entity.h"
#include "text/common/dialogs/get_sheet.h"
#include "text/common/entity_picks.h"
#include "text/common/module_resources.h"
#include "text/terrain/common/elevation_point.h"
#include "text/terrain/common/terrain_pickers.h"
#include "text/terrain/worksheets/worksheets.h"
#include "text/terrain/worksheets/worksheets_commands.h"
#include "text/terrain/worksheets/worksheets_memory.h"

namespace text {
namespace {

// The sheet chosen in the worksheet chooser for the workbook; false on Cancel.
bool chooseSheet(const CString& workbook, CString& sheet) {
  CGetSheet chooser;
  chooser.m_workbook = workbook;
  if (chooser.DoModal() != IDOK) return false;
  sheet = chooser.m_sheet;
  return true;
}

void printWritten(int written) { acutPrintf(written ? L"\n输出成功!" : L"\n输出失败!"); }

// The window reaches 10 text heights from the point to each side, so a height of 3.5 shows a
// square of 70.
void zoomAround(const AcGePoint3d& p, double h) {
  const ads_point a = {p.x - 10 * h, p.y + 10 * h, 0}, b = {p.x + 10 * h, p.y - 10 * h, 0};
  int modes[4];
  // Both calls get the same array and must enclose the zoom command.
  M_SetMode(modes, 0);
  acedCommand(RTSTR, L"_.zoom", RTSTR, L"w", RTPOINT, a, RTPOINT, b, RTNONE);
  M_SetMode(modes, 1);
}

}  // namespace

void ReadLsd() {
  CString workbook;
  if (!M_GetExcelInFileName(workbook)) return;
  // The placement is fetched once, so all points of the run share it.
  const LsdPlacement placement = lsdPlacement();
  // The resources must stay in force while the chooser is created and shown.
  ModuleResources resources;
  CString sheet;
  if (!chooseSheet(workbook, sheet)) return;
  CStringArray cells;
  int columns = 0;
  // The count stays 0 when the workbook cannot be read or its heads are missing, and the closing
  // message then reports 0 points.
  int count = 0;
  if (M_ReadFromExcel(workbook, sheet, cells, columns)) {
    std::vector<AcGePoint3d> points;
    if (lsdPointsOfSheet({cells, columns}, points)) {
      for (const AcGePoint3d& point : points) makeLsdPoint(placement, point);
      count = static_cast<int>(points.size());
    } else {
      acutPrintf(L"\n表的第一行应有X Y Z列名!");
    }
  }
  acutPrintf(L"\n已输入了%d个高程点!", count);
}

void DwgOutLsd() {
  CString workbook;
  if (!M_GetExcelOutFileName(workbook)) return;
  AcGePoint3dArray points;
  // Without elevation points the command ends silently, and no workbook is written.
  if (!M_GetLsdData(points, 1)) return;
  CStringArray rows = lsdRows(points);
  printWritten(M_WriteToExcel(workbook, rows));
}

void DixinOutLsd() {
  AcDbObjectIdArray ids;
  if (!PickTerrainEntities(ids)) return;
  const LsdPlacement placement = lsdPlacement();
  for (AcDbObjectId id : ids) {
    AcGePoint3dArray vertices;
    AcArray<int> faces;
    {
      // The model is closed again at the end of this block, before points are added to the
      // drawing. One that cannot be opened or read is passed over and the others still count.
      Opened<AcdbPxaxgDixin> model(id, AcDb::kForRead);
      if (!model || model->getData(vertices, faces) != Acad::eOk) continue;
    }
    for (const AcGePoint3d& vertex : vertices) makeLsdPoint(placement, vertex);
  }
}

void FindLsd() {
  // The reference writes the answer straight into the memory, before the range is tested. An
  // answer of 5 ends the command but is offered as the default next time.
  int& mode = worksheetsMemory().findMode;
  if (!M_GetInt(kFindChoice, mode, mode, 0) || mode < 0 || mode > 2) return;
  double h = 3.5;
  M_GetTextHgt(h);
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return;
  AcGePoint3d found;
  // Mode 0 looks for the highest point, 1 for the lowest and 2 for a repeated one; without a match
  // the view stays as it is.
  if (!findLsdPoint(points, mode, found)) return;
  zoomAround(found, h);
  acutPrintf(L"\nX= %.3f,   Y= %.3f,   Z= %.3f", found.x, found.y, found.z);
}

void ExcelInPln() {
  CString workbook;
  if (!M_GetExcelInFileName(workbook)) return;
  CString sheet;
  {
    ModuleResources resources;
    // Cancel ends the command before the workbook is read.
    if (!chooseSheet(workbook, sheet)) return;
  }
  CStringArray cells;
  int columns = 0;
  if (!M_ReadFromExcel(workbook, sheet, cells, columns)) return;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!polylineOfSheet({cells, columns}, points, bulges)) {
    acutPrintf(L"\n表的第一行应有\"X\"、\"Y\"和\"角度\"列名!");
    return;
  }
  // One vertex makes no polyline, so nothing is created and nothing printed.
  if (points.length() < 2) return;
  auto* polyline = new AcDbPolyline;
  polyline->setDatabaseDefaults();
  // Points and bulges run in parallel; a bulge describes the arc from its own vertex to the next.
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i], bulges[i]);
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  // The linetype pattern then runs on through the vertices instead of starting anew at each.
  polyline->setPlinegen(true);
  appendOrDelete(polyline);
}

void ExcelOutPln() {
  // The filter admits both lightweight and old-style polylines.
  const ResbufChain filter(
      acutBuildList(-4, L"<OR", RTDXF0, L"lwpolyline", RTDXF0, L"polyline", -4, L"OR>", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectPolylines, filter.get(), ids) != RTNORM) return;
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  // The vertices of all picked polylines go into one list, so the last vertex of one is followed
  // by the first of the next, also when radius and angle are worked out.
  for (AcDbObjectId id : ids) ReadPolylinePoints(id, points, bulges);
  CString workbook;
  if (!M_GetExcelOutFileName(workbook)) return;
  // Each row pairs a point with its bulge, so lists of unequal length cannot be written.
  if (points.isEmpty() || points.length() != bulges.length()) return;
  CStringArray rows = polylineRows(points, bulges);
  printWritten(M_WriteToExcel(workbook, rows));
}

}  // namespace text
