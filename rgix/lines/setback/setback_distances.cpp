// Setback distances per parcel edge: by hand edge by edge, in batch, and automatically from the
// red lines by road class and from the parcel boundary by use, orientation and height.
#include <cmath>
#include <cwctype>

#include "host/db/circularcurve.h"
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ge/circarc3d.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"
#include "rgix/lines/roads/road_classes.h"
#include "rgix/lines/setback/setback_lines.h"
#include "rgix/lines/setback/setback_memory.h"
#include "rgix/lines/setback/setback_table.h"

namespace rgix {
namespace {

constexpr const wchar_t* kParcelPrompt = L"\n选择地块对象:";

resbuf* parcelFilter() { return acutBuildList(RTDXF0, L"PXA_LAND", 0); }

Box2d boxOf(const AcDbEntity* entity) {
  AcDbExtents e;
  entity->getGeomExtents(e);
  return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y};
}

// The class of the road whose id (its code and two more characters) the xdata names; 0 unknown.
int classOfRoadId(const AcDbEntity* entity, const wchar_t* application, const CStringArray& codes,
                  const AcGeIntArray& classes) {
  CString id;
  // An id shorter than three characters would leave no code once its last two are cut off.
  if (!M_GetXdata(entity, application, id) || id.GetLength() < 3) return 0;
  // An id "AB12" gives the code "AB", which is looked up without regard to case.
  const CString code = id.Left(id.GetLength() - 2);
  for (int i = 0; i < codes.GetSize(); ++i)
    if (codes[i].CompareNoCase(code) == 0) return classes[i];
  return 0;
}

// The direction from `from` to `to` in [0, 2 pi).
double direction(const AcGePoint2d& from, const AcGePoint2d& to) {
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  // atan2 gives -pi to pi; a direction straight down, -pi/2, becomes 3 pi/2.
  return a < 0 ? a + 2 * M_PI : a;
}

// The first letter of the land code decides, in either case; an empty code is not residential.
bool residential(const CString& code) { return !code.IsEmpty() && std::towupper(code[0]) == L'R'; }

}  // namespace

// Call this once plines is complete. The grid answers with positions in plines, which are used for
// classes too, so adding or reordering lines afterwards requires a new index.
void RedLines::index() {
  std::vector<Box2d> boxes;
  for (const OwnedPline& p : plines) boxes.push_back(boxOf(p.get()));
  grid.build(boxes);
}

// Any outcome other than a successful pick prints the message, while PickParcels ends silently.
int SetbackLines::PickOneParcel(AcDbObjectIdArray& ids) {
  if (pickEntities(kParcelPrompt, true, parcelFilter(), ids) == RTNORM) return 1;
  acutPrintf(L"\n选定的对象不是地块对象(PXA_LAND)!");
  return 0;
}

int SetbackLines::PickParcels(AcDbObjectIdArray& ids) {
  return pickEntities(kParcelPrompt, false, parcelFilter(), ids) == RTNORM ? 1 : 0;
}

int SetbackLines::SetEdgeDistance(int mode, AcDbObjectId parcel, int edge, double current) {
  // Switches on the parcel's display flag and names the edge being asked for. The parcel is closed
  // again at the end of this block, so it is not held open while the prompt waits.
  if (Opened<AcdbPxaLand> land(parcel, AcDb::kForWrite); land) {
    land->setViewbackflg(1);
    land->setBackLineItem(static_cast<Adesk::UInt16>(edge));
  }
  double& remembered = setbackMemory().setbackManualDistance;
  double v = 0;
  // A prompt that ends without a value returns 0, which stops the loop over the edges; distances
  // entered before it stay.
  if (!M_GetReal(L"输入偏移距离", mode == 0 ? remembered : current, v, 0)) return 0;
  // The typed value is remembered before the minimum is applied: after an entry of 0 the edge gets
  // 0.05, but the next prompt offers 0.
  if (mode == 0) remembered = v;
  if (v < 0.05) v = 0.05;
  Opened<AcdbPxaLand> land(parcel, AcDb::kForWrite);
  if (land) land->setOffdist(edge, v);
  return 1;
}

int SetbackLines::EditEdgeDistances(int mode) {
  AcDbObjectIdArray ids;
  if (!PickOneParcel(ids) || ids.length() != 1) return 0;
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges, distances;
  AcDbExtents extents;
  {
    // Read in a scope of its own, because SetEdgeDistance opens the same parcel for writing and
    // could not do so while it is still open here.
    Opened<AcdbPxaLand> land(ids[0], AcDb::kForRead);
    if (!land) return 0;
    land->outpts(outline, bulges);
    land->offdists(distances);
    land->getGeomExtents(extents);
  }
  const int n = outline.length();
  // Fewer than three points enclose no area, and the loop needs one bulge and one distance per
  // outline point.
  if (n <= 2 || bulges.length() != n || distances.length() != n) return 0;
  M_ZoomWindow(extents.minPoint(), extents.maxPoint());
  // Breaking off leaves only this loop. The code below still clears the display flag and, with the
  // option on, generates the lines from the distances set so far.
  for (int i = 0; i < n; ++i)
    if (!SetEdgeDistance(mode, ids[0], i, distances[i])) break;
  Opened<AcdbPxaLand> land(ids[0], AcDb::kForWrite);
  if (!land) return 0;
  land->setViewbackflg(0);
  if (m_autoGenerate == 1) GenerateForParcel(land.get());
  return 1;
}

int SetbackLines::BatchDistances() {
  AcDbObjectIdArray ids;
  if (!PickParcels(ids)) return 0;
  // A reference into the shared memory, so the assignment below makes the value the default of the
  // next batch.
  double& remembered = setbackMemory().setbackBatchDistance;
  double v = 0;
  if (!M_GetReal(kSetbackDistance, remembered, v, 0)) return 0;
  remembered = v;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    AcGeDoubleArray distances;
    // Read first to get an array with one entry for each edge; the values themselves are all
    // overwritten.
    land->offdists(distances);
    for (int i = 0; i < distances.length(); ++i) distances[i] = v;
    land->setOffdists(distances);
    if (m_autoGenerate == 1) GenerateForParcel(land.get());
  }
  return 1;
}

int SetbackLines::RedLineRoadClass(const AcDbEntity* entity, const CStringArray& codes,
                                   const AcGeIntArray& classes) {
  // A code and its class share one position, so lists of different length cannot be used.
  if (!entity || codes.GetSize() != classes.length() || classes.isEmpty()) return 0;
  const int g1 = classOfRoadId(entity, L"RD-ID1", codes, classes);
  const int g2 = classOfRoadId(entity, L"RD-ID2", codes, classes);
  // A road line can name two roads. When both classes are known, the lower number wins: 3 and 2
  // give 2.
  return g2 > 0 && g2 < g1 ? g2 : g1;
}

int SetbackLines::CollectRedLines(RedLines& lines) {
  CStringArray codes;
  AcGeIntArray classes;
  if (!M_GetRoadClassTable(codes, classes)) return 0;
  ResbufChain filter(roadCurveFilter(M_GetLayerText(L"DL-HX", 0)));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) continue;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetCurve2dPts(curve.get(), points, bulges)) continue;
    // Works on a copy that is not added to the drawing. The source curve can be closed after each
    // pass, and the copy lives as long as the RedLines that holds it.
    auto pline = std::make_unique<AcDbPolyline>();
    pline->setDatabaseDefaults();
    for (int i = 0; i < points.length(); ++i) pline->addVertexAt(i, points[i], bulges[i]);
    // Flattened to height 0, where the probe lines of EdgeDistance lie; a red line at another
    // height would not meet them.
    pline->setElevation(0);
    pline->setConstantWidth(0);
    // Line and class are appended together, so one position serves both. Curves skipped above add
    // neither.
    lines.plines.push_back(std::move(pline));
    lines.classes.append(RedLineRoadClass(curve.get(), codes, classes));
  }
  lines.index();
  return lines.plines.empty() ? 0 : 1;
}

int SetbackLines::RoadEdgeDistance(double height, const AcGePoint3d& probeStart,
                                   const AcGePoint3d& probeEnd, const RedLines& lines,
                                   double& distance) const {
  const int count = static_cast<int>(lines.plines.size());
  if (count != lines.classes.length() || m_distances.length() != kSetbackValues) return 0;
  AcDbLine probe(probeStart, probeEnd);
  std::vector<int> tried;
  // Both ways try the lines in list order. The full scan tests each line, the grid leaves out
  // those whose boxes cannot meet the probe.
  if (lines.fullScan) {
    for (int i = 0; i < count; ++i) tried.push_back(i);
  } else {
    tried = lines.grid.candidates(
        {std::min(probeStart.x, probeEnd.x), std::min(probeStart.y, probeEnd.y),
         std::max(probeStart.x, probeEnd.x), std::max(probeStart.y, probeEnd.y)});
  }
  // The first line hit in list order decides, even if a later one also crosses the probe. Without
  // a hit, distance keeps its value.
  for (int i : tried) {
    AcGePoint3dArray hits;
    M_IntersectWith(&probe, lines.plines[i].get(), AcDb::kOnBothOperands, hits);
    if (hits.isEmpty()) continue;
    distance = m_distances[roadSetbackIndex(lines.classes[i], height)];
    return 1;
  }
  return 0;
}

int SetbackLines::BoundaryDistance(const CString& code, double height, const AcGePoint2d& start,
                                   const AcGePoint2d& end, int clockwise, double& distance) const {
  // Without a land code there is no boundary distance, and AssignDistances then leaves the edge as
  // it was.
  if (m_distances.length() != kSetbackValues || code.IsEmpty()) return 0;
  const double a = direction(start, end);
  // The main orientation is an edge at the bottom of the outline, within 45 degrees of horizontal.
  // Counterclockwise such an edge runs to the right: 0,0 to 10,0 has direction 0 and is main,
  // while the next edge upwards, at pi/2, is not. Clockwise the bottom edge runs to the left, so
  // the range lies around pi.
  const bool main = clockwise == 1 ? 2.356194490192345 <= a && a <= 3.9269908169872414
                                   : (0 <= a && a <= 0.7853981633974483) ||
                                         (5.497787143782138 <= a && a <= 6.283185307179586);
  distance = m_distances[boundarySetbackIndex(residential(code), main, height)];
  return 1;
}

int SetbackLines::EdgeDistance(const CString& code, double height, const AcGePoint2d& start,
                               const AcGePoint2d& end, double bulge, const RedLines& lines,
                               int clockwise, double& distance) const {
  if (static_cast<int>(lines.plines.size()) != lines.classes.length()) return 0;
  bool probed = true;
  AcGePoint2d m;
  double a = 0;
  // Almost straight edges are handled as straight, since their circle would be huge or not exist
  // at all.
  if (std::fabs(bulge) < 0.00001) {
    m.set((start.x + end.x) / 2, (start.y + end.y) / 2);
    a = direction(start, end);
  } else {
    // A temporary polyline of one segment gives the circle and, at half its length, the middle of
    // the arc.
    AcDbPolyline arc;
    arc.addVertexAt(0, start, bulge);
    arc.addVertexAt(1, end);
    AcGeCircArc3d circle;
    double endParam = 0, length = 0, param = 0;
    AcGePoint3d middle;
    // The chain stops at the first call that fails. The probe is then skipped and the boundary
    // rule alone decides.
    probed = arc.getArcSegAt(0, circle) == Acad::eOk && arc.getEndParam(endParam) == Acad::eOk &&
             arc.getDistAtParam(endParam, length) == Acad::eOk &&
             arc.getParamAtDist(length / 2, param) == Acad::eOk &&
             arc.getPointAtParam(param, middle) == Acad::eOk;
    m.set(middle.x, middle.y);
    a = direction(AcGePoint2d(circle.center().x, circle.center().y), m);
  }
  if (probed) {
    // On a straight edge the probe reaches one unit to each side of the midpoint: for 0,0 to 10,0
    // it runs from 5,1 to 5,-1. A red line farther from the midpoint than that is not found.
    const AcGePoint3d from(m.x + std::cos(a + M_PI / 2), m.y + std::sin(a + M_PI / 2), 0);
    const AcGePoint3d to(m.x + std::cos(a - M_PI / 2), m.y + std::sin(a - M_PI / 2), 0);
    if (RoadEdgeDistance(height, from, to, lines, distance)) return 1;
  }
  // Reached when no red line met the probe, so a road distance takes precedence over the boundary
  // distance.
  return BoundaryDistance(code, height, start, end, clockwise, distance);
}

void SetbackLines::AssignDistances(AcdbPxaLand* parcel, const RedLines& lines) const {
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges, distances;
  parcel->outpts(outline, bulges);
  parcel->offdists(distances);
  const int n = outline.length();
  // The three arrays are read with the same index, so a parcel where they differ in length is left
  // unchanged.
  if (n == 0 || bulges.length() != n || distances.length() != n) return;
  const int cw = M_PolyIsClockWise(outline);
  CString code;
  Adesk::UInt16 height = 0;
  parcel->landCode(code);
  parcel->maxHeight(height);
  for (int i = 0; i < n; ++i) {
    // The last edge closes the outline: with four points, edge 3 runs from point 3 to point 0. An
    // edge for which no distance is found keeps the one it had.
    double d = 0;
    if (EdgeDistance(code, height, outline[i], outline[(i + 1) % n], bulges[i], lines, cw, d))
      distances[i] = d;
  }
  parcel->setOffdists(distances);
}

int SetbackLines::AutoDistances() {
  AcDbObjectIdArray ids;
  if (!PickParcels(ids)) return 0;
  RedLines lines;
  // Collected once for all parcels. When there is no class table or no red line, the command ends
  // before a parcel is touched.
  if (!CollectRedLines(lines)) return 0;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    AssignDistances(land.get(), lines);
    CString code;
    land->landCode(code);
    const wchar_t first = code.IsEmpty() ? 0 : std::towupper(code[0]);
    // Parcels whose code starts with G or E, in either case, get their distances but no generated
    // lines. An empty code does not hold generation back.
    if (m_autoGenerate == 1 && first != L'G' && first != L'E') GenerateForParcel(land.get());
  }
  return 1;
}

int SetbackLines::GenerateSelected() {
  AcDbObjectIdArray ids;
  if (!PickParcels(ids)) return 0;
  int drawn = 0;
  // The |= calls GenerateForParcel for each parcel that opens, even after an earlier success, and
  // leaves a non-zero result if one of them reported one.
  for (AcDbObjectId id : ids)
    if (Opened<AcdbPxaLand> land(id, AcDb::kForRead); land) drawn |= GenerateForParcel(land.get());
  return drawn;
}

}  // namespace rgix
