/*
 * Places numbered stacks of window markers along walls picked in the drawing. PlaceWindows takes
 * the sizes from the dialog, then turns each pick into a temporary polyline in world coordinates
 * and passes it to PlaceWindowOnWall. That finds the wall segment with WallNearPick, asks for a
 * distance and lets MakeWindowStack append the solids and labels. The sizes live in one shared
 * WindowParameters, while the numbering is read back from the xdata of the solids in the drawing,
 * so no counter has to be kept.
 */
#include "pxa/sunlight/windows/window_placement.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/ed/nentsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"
#include "host/ge/matrix3d.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/xdata.h"
#include "pxa/common/module_resources.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/windows/window_dialog.h"

namespace pxa {
namespace {

// Applied on both sides of the wall line, which makes a marker 0.4 deep.
constexpr double kWallOffset = 0.2;
// Measured from the wall line to the middle of the label, on the outer side.
constexpr double kLabelOffset = 1.0;

// The building entity's first outline as a polyline of its base level and height; null with
// fewer than 3 points.
std::unique_ptr<AcDbPolyline> buildingWall(const AcDbPxaBuild& building) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  if (!building.getPline(0, vertices, bulges) || vertices.length() <= 2) return nullptr;
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  for (int i = 0; i < vertices.length(); ++i)
    polyline->addVertexAt(i, vertices[i], i < bulges.length() ? bulges[i] : 0.0, -1, -1);
  polyline->setClosed(true);
  double base = 0;
  building.elev(base);
  // The base level becomes the polyline's elevation, the height at which later closest-point and
  // inside tests are made.
  polyline->setElevation(base);
  polyline->setThickness(building.getBudHeight());
  polyline->setConstantWidth(0);
  return polyline;
}

// The picked wall as a polyline of its own in world coordinates; null for anything else.
std::unique_ptr<AcDbPolyline> pickedWall(const AcDbObjectId& id, const AcGeMatrix3d& toWorld) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  std::unique_ptr<AcDbPolyline> wall;
  if (auto* building = AcDbPxaBuild::cast(entity.get()))
    wall = buildingWall(*building);
  else if (auto* polyline = AcDbPolyline::cast(entity.get()))
    wall.reset(static_cast<AcDbPolyline*>(polyline->clone()));
  // The matrix differs from the identity when the pick lies inside a block reference. The wall is
  // a separate copy, so moving it to world coordinates leaves the drawing's entity as it was.
  if (wall && !toWorld.isEqualTo(AcGeMatrix3d::kIdentity)) wall->transformBy(toWorld);
  return wall;
}

AcGeMatrix3d matrixOf(const ads_matrix m) {
  AcGeMatrix3d matrix;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrix.entry[r][c] = m[r][c];
  return matrix;
}

}  // namespace

// A function-local static, so the caller gets a reference to the one shared set and the values
// confirmed in the dialog are offered again by the next command.
WindowParameters& windowParameters() {
  static WindowParameters kept;
  return kept;
}

// Returns the largest number in use, and the caller adds 1. Only the numbers found on solids of
// this layer count, so one freed by erasing the highest stack is given out again.
int NextWindowNumber(const CString& layer) {
  ResbufChain filter(acutBuildList(RTDXF0, L"SOLID", 8, layer.GetString(), 0));
  SelectionSetGuard all;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return 0;
  int largest = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(all.name())) {
    Opened<AcDbEntity> solid(id, AcDb::kForRead);
    CString number;
    // Text that is not a number reads as 0 and so cannot raise the result.
    if (solid && M_GetXdata(solid.get(), L"itemnum", number))
      largest = std::max(largest, int(std::wcstol(number.GetString(), nullptr, 10)));
  }
  return largest;
}

// Builds the marker's footprint once in plan, decides which side of the wall is outside, then
// repeats the footprint at each floor's height with a label beside it. The segment's ends give
// only a direction and an origin, so on an arc the markers follow the chord.
bool MakeWindowStack(const CString& layer, const AcDbPolyline& outline, double distance,
                     const AcGePoint3d& start, const AcGePoint3d& end,
                     const WindowParameters& parameters) {
  // Taken before the first solid is appended, so the whole stack shares one number.
  const int number = NextWindowNumber(layer) + 1;
  AcGeVector3d u(end.x - start.x, end.y - start.y, 0);
  // A segment without length in plan has no direction and could not be normalized.
  if (u.length() == 0) return false;
  u.normalize();
  // The left and right normals of the direction: for u = (1,0) they are (0,1) and (0,-1).
  const AcGeVector3d nL(-u.y, u.x, 0), nR(u.y, -u.x, 0);
  const AcGePoint3d p0(start.x + distance * u.x, start.y + distance * u.y, 0);
  const AcGePoint3d p1 = p0 + parameters.windowWidth * u;
  const AcGePoint3d middle = p0 + (parameters.windowWidth / 2) * u;
  const AcGePoint3d l0 = p0 + kWallOffset * nL, l1 = p1 + kWallOffset * nL;
  const AcGePoint3d r0 = p0 + kWallOffset * nR, r1 = p1 + kWallOffset * nR;
  // If the point just left of the window's start falls inside the outline, the outside is on the
  // right; otherwise it is taken to be on the left.
  const bool outsideRight = M_IsInPline(AcGePoint3d(l0.x, l0.y, outline.elevation()), &outline);
  // Corners 0 and 1 are the left and right ends as seen from outside, which WindowSunlight relies
  // on when it reads them. Corners 2 and 3 lie across the wall from 0 and 1, the zigzag order an
  // AcDbSolid needs to come out as a rectangle rather than a bow tie.
  const AcGePoint3d corners[4] = {outsideRight ? r0 : l1, outsideRight ? r1 : l0,
                                  outsideRight ? l0 : r1, outsideRight ? l1 : r0};
  const AcGePoint3d labelAt = middle + kLabelOffset * (outsideRight ? nR : nL);
  CString number_text, label;
  number_text.Format(L"%d", number);
  label.Format(L"C%d", number);
  bool appended = false;
  for (int floor = 1; floor <= parameters.floors; ++floor) {
    // With the default sizes floor 3 stands at 0.8 + 0 + 2 * 3.0 = 6.8.
    const double z =
        parameters.sill + parameters.baseLevel + (floor - 1) * parameters.floorHeight;
    auto at = [z](const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, z); };
    auto solid = std::make_unique<AcDbSolid>(at(corners[0]), at(corners[1]), at(corners[2]),
                                             at(corners[3]));
    solid->setDatabaseDefaults();
    solid->setThickness(parameters.windowHeight);
    solid->setLayer(layer);
    solid->setColorIndex(1);
    AcDbObjectId id;
    // Once appended the solid belongs to the database, so the pointer is released and the entity
    // closed after its xdata is written. If appending fails, the unique_ptr deletes it.
    if (M_Append(solid.get(), id)) {
      CString floorText;
      floorText.Format(L"%d", floor);
      M_AddXdata(solid.get(), L"itemnum", number_text);
      M_AddXdata(solid.get(), L"floor", floorText);
      solid.release()->close();
      appended = true;
    }
    // The call stands first in the condition so that it runs for every floor; after appended it
    // would be skipped as soon as one entity had been added.
    appended = AddLabelText(layer, at(labelAt), label, 0.5, 1.0, 0.0, 1, AcDb::kTextCenter,
                            AcDb::kTextVertMid) ||
               appended;
  }
  return appended;
}

// Projects the pick onto the outline and takes the first line or arc segment that holds the
// projected point. At a shared vertex this is the segment with the lower index.
bool WallNearPick(const AcDbPolyline& outline, const AcGePoint3d& picked, AcGePoint3d& start,
                  AcGePoint3d& end) {
  AcGePoint3d closest;
  // The pick's own height is replaced by the outline's elevation, so only its position in plan
  // matters. Passing false keeps the result on the polyline instead of on an extension of it.
  if (outline.getClosestPointTo(AcGePoint3d(picked.x, picked.y, outline.elevation()), closest,
                                false) != Acad::eOk)
    return false;
  // A closed polyline has one more segment, from the last vertex back to the first.
  const unsigned count = outline.isClosed() ? outline.numVerts() : outline.numVerts() - 1;
  for (unsigned i = 0; i < count; ++i) {
    if (outline.segType(i) == AcDbPolyline::kLine) {
      AcGeLineSeg3d segment;
      if (outline.getLineSegAt(i, segment) != Acad::eOk || !segment.isOn(closest)) continue;
      start = segment.startPoint();
      end = segment.endPoint();
    } else if (outline.segType(i) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      if (outline.getArcSegAt(i, arc) != Acad::eOk || !arc.isOn(closest)) continue;
      start = arc.startPoint();
      end = arc.endPoint();
    } else {
      continue;
    }
    // Distances are later measured from start, so start has to be the end nearer the pick. On
    // equal distances the drawing order stays.
    if (closest.distanceTo(end) < closest.distanceTo(start)) std::swap(start, end);
    return true;
  }
  return false;
}

// The result tells whether a distance was entered, not whether the stack was appended.
bool PlaceWindowOnWall(const CString& layer, const AcDbPolyline& outline, const AcGePoint3d& picked,
                       const WindowParameters& parameters) {
  AcGePoint3d start, end;
  if (!WallNearPick(outline, picked, start, end)) return false;
  int ortho = 0;
  M_GetSysVar(L"ORTHOMODE", ortho);
  // Ortho mode is on while the distance is asked, and the user's setting is put back whether or
  // not one is given.
  M_SetSysVar(L"ORTHOMODE", 1);
  M_SetOsMode(0);
  const ads_point base = {start.x, start.y, outline.elevation()};
  double distance = 0;
  const bool given = acedGetDist(base, L"\n输入距离:", &distance) == RTNORM;
  if (given) MakeWindowStack(layer, outline, distance, start, end, parameters);
  M_SetSysVar(L"ORTHOMODE", ortho);
  return given;
}

void PlaceWindows(CRizhao&) {
  const CString layer = M_GetLayerText(L"XG-BUD", 0);
  WindowParameters& kept = windowParameters();
  {
    ModuleResources resources;
    CSetWindow dialog;
    dialog.m_strFloors.Format(L"%d", kept.floors);
    dialog.m_strFloorHgt.Format(L"%.1f", kept.floorHeight);
    dialog.m_strSill.Format(L"%.1f", kept.sill);
    dialog.m_strWinHgt.Format(L"%.1f", kept.windowHeight);
    dialog.m_strWinWidth.Format(L"%.1f", kept.windowWidth);
    dialog.m_strBaseLevel.Format(L"%.1f", kept.baseLevel);
    // Cancelling leaves the kept sizes untouched and places nothing.
    if (dialog.DoModal() != IDOK) return;
    // The leading number of each text counts, and text without one gives 0. With 0 floors the
    // stack's loop does not run and nothing is appended.
    kept.floors = int(std::wcstol(dialog.m_strFloors.GetString(), nullptr, 10));
    kept.floorHeight = std::wcstod(dialog.m_strFloorHgt.GetString(), nullptr);
    kept.sill = std::wcstod(dialog.m_strSill.GetString(), nullptr);
    kept.windowHeight = std::wcstod(dialog.m_strWinHgt.GetString(), nullptr);
    kept.windowWidth = std::wcstod(dialog.m_strWinWidth.GetString(), nullptr);
    kept.baseLevel = std::wcstod(dialog.m_strBaseLevel.GetString(), nullptr);
  }
  plandb::SavedModes modes;
  M_SetOsMode(512);
  for (;;) {
    ads_name picked;
    ads_point at;
    ads_matrix toWorld;
    // A result other than RTNORM ends the command, while a pick on something that is not a usable
    // wall just asks again.
    if (acedNEntSelP(L"\n请点取要插入门窗的外墙线:", picked, at, 0, toWorld, nullptr) != RTNORM)
      break;
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) continue;
    const std::unique_ptr<AcDbPolyline> wall = pickedWall(id, matrixOf(toWorld));
    if (!wall) continue;
    AcGePoint3d world;
    M_ads_pt(at, world);
    PlaceWindowOnWall(layer, *wall, world, kept);
  }
}

}  // namespace pxa
