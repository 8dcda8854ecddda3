/*
 * Works out the site's quantities from building entities and from answers at the command line.
 * gatherBuildingSums starts its fields from zero and adds one building after another, so it can be
 * run again without counting twice. A land area prompt takes a number or a keyword; a keyword
 * leads to an outline, measured by outlineArea, or to a selection summed object by object. The
 * prompts write their reference argument only once an answer has given a value, so the caller's
 * value serves as the default.
 */
#include "building/statistics/site_values.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <memory>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/region.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/text_styles.h"

namespace building {

namespace {

constexpr int kMidRiseFloors = 7, kHighRiseFloors = 10;

void addBuilding(const AcDbPxaBuild& b, SiteQuantities& site) {
  AcGeDoubleArray heights;
  Adesk::UInt16 type = 0, homes = 0, parks = 0;
  b.floorhgts(heights);
  b.budtype(type);
  b.totalHomes(homes);
  b.totalParks(parks);
  const double plan = b.getPlanArea();
  double floor = 0, balcony = 0, roof = 0, slope = 0;
  b.getBuildArea(floor, balcony, roof, slope);
  site.planArea += plan;
  site.floorArea += floor;
  site.households += homes;
  site.undergroundParks += parks;
  if (type != 0) return;  // 住宅 only below
  site.residentialFloorArea += floor;
  site.residentialPlanArea += plan;
  // The floor count is the number of storey heights. With 9 floors a building is mid-rise, with 10
  // high-rise, and with 6 its area stays in the residential sums alone.
  const int floors = heights.length();
  if (floors >= kHighRiseFloors) site.highRiseFloorArea += floor;
  if (floors >= kMidRiseFloors && floors < kHighRiseFloors) site.midRiseFloorArea += floor;
}

// The plan polygon through the vertices that are not a spline's control points.
bool polyline3dArea(const AcDb3dPolyline& pline, double& area) {
  AcGePoint2dArray points;
  std::unique_ptr<AcDbObjectIterator> it(pline.vertexIterator());
  for (; !it->done(); it->step()) {
    AcDb3dPolylineVertex* vertex = nullptr;
    if (pline.openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    if (vertex->vertexType() != AcDb::k3dControlVertex) {
      // The height is dropped, so a sloping outline is measured by its projection on the XY plane.
      const AcGePoint3d p = vertex->position();
      points.append(AcGePoint2d(p.x, p.y));
    }
    vertex->close();
  }
  AcDbPolyline plan;
  for (int i = 0; i < points.length(); ++i) plan.addVertexAt(unsigned(i), points[i]);
  plan.setClosed(pline.isClosed());
  return plan.getArea(area) == Acad::eOk;
}

// What one selected object adds, by the first kind it is of; false when it gives no number.
bool objectValue(AcDbObjectId id, double& value) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  if (auto* text = AcDbText::cast(entity.get())) {
    // Only the leading number is read: "1234.5 m2" gives 1234.5. A text without one gives 0 and
    // still counts as a contribution.
    value = std::wcstod(M_GetEntTextStr(text).GetString(), nullptr);
    return true;
  }
  if (auto* hatch = AcDbHatch::cast(entity.get())) return hatch->getArea(value) == Acad::eOk;
  // A 3D polyline is also an AcDbCurve, so this test has to come before the curve's for the plan
  // area to be used.
  if (auto* pline = AcDb3dPolyline::cast(entity.get())) return polyline3dArea(*pline, value);
  if (auto* region = AcDbRegion::cast(entity.get())) return region->getArea(value) == Acad::eOk;
  if (auto* curve = AcDbCurve::cast(entity.get())) return curve->getArea(value) == Acad::eOk;
  return false;
}

// An outline found by a point inside it or traced: its area, or the value kept.
template <class Find>
void areaOfOutline(Find find, double& area) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  double found = 0;
  if (find(points, bulges) && outlineArea(points, bulges, found)) area = std::max(found, 0.0);
}

}  // namespace

void gatherBuildingSums(const AcDbObjectIdArray& buildings, SiteQuantities& site) {
  // The land areas, the persons per household and the ground parking don't come from buildings and
  // keep their values.
  site.households = 0;
  site.planArea = site.floorArea = site.residentialFloorArea = site.residentialPlanArea = 0;
  site.highRiseFloorArea = site.midRiseFloorArea = 0;
  site.undergroundParks = 0;
  for (AcDbObjectId id : buildings)
    if (Opened<AcDbPxaBuild> b(id, AcDb::kForRead); b) addBuilding(*b.get(), site);
}

bool outlineArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, double& area) {
  // Two points are enough because arcs can enclose an area: two bulges of 1 make a full circle.
  if (points.length() != bulges.length() || points.length() < 2) return false;
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i) outline.addVertexAt(unsigned(i), points[i], bulges[i]);
  outline.setClosed(true);
  return outline.getArea(area) == Acad::eOk;
}

bool selectedObjectsSum(double& sum) {
  // The closing 0 ends the argument list of acutBuildList. LINE is not among the types, so open
  // lines are filtered out.
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"hatch", RTDXF0, L"circle",
                                   RTDXF0, L"POLYLINE", RTDXF0, L"LWPOLYLINE", RTDXF0, L"spline",
                                   RTDXF0, L"ELLIPSE", RTDXF0, L"REGION", -4, L"OR>", 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {L"\n选择数字、闭合曲线或填充图案:", L""};
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  bool contributed = false;
  double total = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    double value = 0;
    if (!objectValue(id, value)) continue;
    total += value;
    contributed = true;
  }
  if (contributed) sum = total;
  return contributed;
}

void enterLandArea(const wchar_t* prompt, double& area) {
  CString text;
  text.Format(prompt, area);
  // Holds for the next acedGet call only, so it stays directly before acedGetReal. The 0 sets no
  // restriction, which lets Enter and negative numbers through.
  acedInitGet(0, L"P p O o L l");
  double typed = 0;
  switch (acedGetReal(text.GetString(), &typed)) {
    case RTNORM: area = std::max(typed, 0.0); return;
    case RTKWORD: break;
    default: return;
  }
  // acedGetInput fetches the keyword that acedGetReal reported with RTKWORD; it is upper-cased
  // below since the list allows both cases.
  wchar_t keyword[8] = {};
  acedGetInput(keyword);
  double sum = 0;
  switch (std::towupper(keyword[0])) {
    case L'P': areaOfOutline(&M_GetPlineByPt, area); break;
    case L'L': areaOfOutline(&M_GetPlineByLineOut, area); break;
    case L'O':
      if (selectedObjectsSum(sum)) area = std::max(sum, 0.0);
      break;
    default: break;
  }
}

void enterReal(const wchar_t* prompt, double& value) {
  CString text;
  // The prompt is itself the format string and must hold a conversion for a double; enterCount
  // needs one for an int.
  text.Format(prompt, value);
  double typed = 0;
  if (acedGetReal(text.GetString(), &typed) == RTNORM) value = std::max(typed, 0.0);
}

void enterCount(const wchar_t* prompt, int& count) {
  CString text;
  text.Format(prompt, count);
  int typed = 0;
  if (acedGetInt(text.GetString(), &typed) == RTNORM) count = std::max(typed, 0);
}

}  // namespace building
