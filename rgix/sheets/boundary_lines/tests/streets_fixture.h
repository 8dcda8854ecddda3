// Drawings for the sheet boundary tests: boundary lines with their numbers, the plan's sheet
// parameters, and readers of the polylines the panel left behind.
#pragma once

#include <string>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace streettest {

inline std::wstring handle(AcDbObjectId id) { return id.handle().text(); }

// The window selection answer of two corners.
inline std::wstring window(double x0, double y0, double x1, double y1) {
  return L"w " + std::to_wstring(x0) + L"," + std::to_wstring(y0) + L" " + std::to_wstring(x1) +
         L"," + std::to_wstring(y1);
}

// A closed rectangle on the boundary layer with its sheet number and type.
inline AcDbObjectId addBoundary(const wchar_t* code, const wchar_t* type, double x0, double y0,
                                double x1, double y1) {
  return sheettest::addRectangle(x0, y0, x1, y1, M_GetLayerText(L"TX-LIN", 1).GetString(),
                                 {{L"StreetCode", code}, {L"StreetType", type}});
}

// What a polyline looks like to the user.
struct Line {
  AcGePoint2dArray vertices;
  std::vector<double> bulges;
  double width = -1;
  int colour = -1;
  CString layer;
  bool closed = false;
  bool visible = false;
  CString code, type;
  double area = 0;
};

inline Line lineOf(AcDbObjectId id) {
  Line line;
  Opened<AcDbPolyline> pline(id, AcDb::kForRead);
  if (!pline) return line;
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    pline->getPointAt(i, p);
    pline->getBulgeAt(i, bulge);
    line.vertices.append(p);
    line.bulges.push_back(bulge);
  }
  pline->getConstantWidth(line.width);
  line.colour = pline->colorIndex();
  line.layer = M_GetEntLayer(pline.get());
  line.closed = pline->isClosed();
  line.visible = pline->visibility() == AcDb::kVisible;
  M_GetXdata(pline.get(), L"StreetCode", line.code);
  M_GetXdata(pline.get(), L"StreetType", line.type);
  pline->getArea(line.area);
  return line;
}

// The lower-left and upper-right corners of the vertices.
inline std::pair<AcGePoint2d, AcGePoint2d> box(const Line& line) {
  AcGePoint2d low(1e300, 1e300), high(-1e300, -1e300);
  for (const AcGePoint2d& p : line.vertices) {
    low.set(std::min(low.x, p.x), std::min(low.y, p.y));
    high.set(std::max(high.x, p.x), std::max(high.y, p.y));
  }
  return {low, high};
}

// The polylines of model space carrying a sheet number, in drawing order.
inline std::vector<AcDbObjectId> boundaryLines() {
  std::vector<AcDbObjectId> out;
  for (AcDbObjectId id : sheettest::entitiesOf<AcDbPolyline>())
    if (!lineOf(id).code.IsEmpty()) out.push_back(id);
  return out;
}

inline bool erased(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  return !entity;
}

class StreetsTest : public sheettest::SheetToolsTest {
 protected:
  // The plan with its sheet parameters: a main window of 280 x 277.
  void storeSheetParameters() {
    plan = plantest::makePlan();
    const std::vector<std::wstring> a = plantest::setTuzeParmAnswers();
    ScriptedAnswers answers{a[0], a[1], a[2], a[3], a[4], a[5]};
    rgix::SetTuzeParm();
  }

  plantest::Plan plan;
};

}  // namespace streettest
