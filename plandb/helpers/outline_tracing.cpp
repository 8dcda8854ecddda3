// The interactive outline builders: a path traced point by point, and the boundary around a
// picked point.
#include <memory>
#include <vector>

#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entity_lists.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/outline_pieces.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/points.h"

namespace {

constexpr double kTracingSamePoint = 0.0001;
constexpr int kEndpointAndIntersection = 33;

// 0 traces straight, 1 follows a picked curve; kept while the enabler is loaded.
int gPathFlag = 0;

AcGePoint3d flatTracePoint(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// A point the user gave at the command line, in the world.
AcGePoint3d worldPoint(const ads_point picked) {
  ads_point world;
  M_ToWcs(picked, world);
  return AcGePoint3d(world[0], world[1], 0);
}

// The temporary path polyline: in the drawing and open for write while the user traces, erased
// at the end whatever happens.
class TracedPath {
 public:
  ~TracedPath() {
    if (!polyline_) return;
    polyline_->erase();
    polyline_->close();
  }
  AcDbPolyline* get() const { return polyline_; }
  void set(AcDbPolyline* polyline) { polyline_ = polyline; }

 private:
  AcDbPolyline* polyline_ = nullptr;
};

// The piece of a curve the user picks, from the point `from` to `to` along it.
int GetCurvePathPts(const resbuf* filter, const AcGePoint3d& from, const AcGePoint3d& to,
                    AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  const wchar_t* prompts[2] = {kTraceCurvePath, L""};
  AcDbObjectIdArray ids;
  AcGePoint3dArray picks;
  {
    SelectionSetGuard selection;
    if (acedSSGet(L":$:N:S", prompts, nullptr, filter, selection.name()) != RTNORM) return 0;
    M_GetIdsBySname(selection.name(), ids, picks);
  }
  if (ids.length() != 1 || picks.length() != 1) return 0;
  std::unique_ptr<AcDbPolyline> follower = plandb::MakeTempPline(ids[0]);
  AcGePoint3d start, end;
  if (!follower || follower->getClosestPointTo(from, start, false) != Acad::eOk ||
      follower->getClosestPointTo(to, end, false) != Acad::eOk)
    return 0;
  AcGePoint3dArray split, references;
  split.append(flatTracePoint(start));
  split.append(flatTracePoint(end));
  references.append(flatTracePoint(start));
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  return plandb::GetCurvePiecePts(follower.get(), split, references, picks[0], points, bulges) &&
                 points.length() > 1 && bulges.length() == points.length()
             ? 1
             : 0;
}

// Adds the step from `from` to `to` to the path, straight or along a picked curve.
int AddPathStep(const resbuf* filter, int pathFlag, const AcGePoint3d& from, const AcGePoint3d& to,
                TracedPath& path) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  if (pathFlag != 1 || !GetCurvePathPts(filter, flatTracePoint(from), flatTracePoint(to), points, bulges)) {
    points.setLogicalLength(0);
    points.append(flatTracePoint(from));
    points.append(flatTracePoint(to));
    bulges.setLogicalLength(0);
    bulges.append(0);
    bulges.append(0);
  }
  if (AcDbPolyline* polyline = path.get()) {
    for (int i = 0; i < points.length(); ++i)
      polyline->addVertexAt(polyline->numVerts(), points[i].convert2d(), bulges[i]);
    polyline->recordGraphicsModified();
    return 1;
  }
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    polyline->addVertexAt(i, points[i].convert2d(), bulges[i]);
  polyline->setColorIndex(1);
  polyline->setConstantWidth(2.0);
  AcDbObjectId id;
  if (!M_Append(polyline.get(), id)) return 0;
  path.set(polyline.release());
  return 1;
}

// Vertices and bulges of a polyline, with its first vertex again when it is closed and ends
// elsewhere.
void readPath(const AcDbPolyline* polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  plandb::AppendPlineVertices(polyline, points, bulges);
  if (polyline->isClosed() && points.length() > 1 &&
      points.first().distanceTo(points.last()) > kTracingSamePoint) {
    points.append(points.first());
    bulges.append(0);
  }
}

enum class Trace { kGoingOn, kFinished, kAbandoned };

// One answer at the next-point prompt.
Trace nextStep(const resbuf* filter, AcGePoint3d& last, TracedPath& path) {
  acedInitGet(0, L"P p U u C c");
  const wchar_t* prompt = gPathFlag == 0 ? kTraceNextPoint : kTraceNextPointOnCurves;
  ads_point base, picked;
  const ads_point lastPoint = {last.x, last.y, last.z};
  M_ToUcs(lastPoint, base);
  const int rc = acedGetPoint(base, prompt, picked);
  if (rc == RTNORM) {
    const AcGePoint3d to = worldPoint(picked);
    if (AddPathStep(filter, gPathFlag, last, to, path)) last = to;
    return Trace::kGoingOn;
  }
  if (rc == RTNONE) {
    if (path.get()) path.get()->setClosed(true);
    return Trace::kFinished;
  }
  if (rc != RTKWORD) return Trace::kAbandoned;
  wchar_t keyword[8] = L"";
  acedGetInput(keyword);
  const wchar_t key = static_cast<wchar_t>(std::towupper(keyword[0]));
  AcDbPolyline* polyline = path.get();
  if (key == L'U' && polyline && polyline->numVerts() >= 2) {
    polyline->removeVertexAt(polyline->numVerts() - 1);
    AcGePoint2d now;
    if (polyline->getPointAt(polyline->numVerts() - 1, now) == Acad::eOk) {
      polyline->recordGraphicsModified();
      last = AcGePoint3d(now.x, now.y, 0);
    }
  } else if (key == L'C' && polyline) {
    polyline->setClosed(true);
    return Trace::kFinished;
  } else if (key == L'P') {
    gPathFlag = gPathFlag == 0 ? 1 : 0;
  }
  return Trace::kGoingOn;
}

// The drawing's last entity (null when it has none).
AcDbObjectId lastEntity() {
  SelectionSetGuard last;
  ads_name name;
  AcDbObjectId id;
  if (acedSSGet(L"L", nullptr, nullptr, nullptr, last.name()) == RTNORM &&
      acedSSName(last.name(), 0, name) == RTNORM)
    acdbGetObjectId(id, name);
  return id;
}

// The entities after `before` in the drawing's order (all of them when it is null).
AcDbObjectIdArray entitiesAfter(AcDbObjectId before) {
  AcDbObjectIdArray ids;
  ads_name at;
  const bool fromStart = before.isNull() || acdbGetAdsName(at, before) != Acad::eOk;
  ads_name next;
  for (int rc = acdbEntNext(fromStart ? nullptr : at, next); rc == RTNORM;
       rc = acdbEntNext(at, next)) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, next) == Acad::eOk) ids.append(id);
    at[0] = next[0];
    at[1] = next[1];
  }
  return ids;
}

// Runs BOUNDARY at the point with polylines as the boundary kind, islands detected or not; true
// when the command ran normally.
bool traceBoundary(const ads_point inside, bool islands) {
  plandb::SavedModes modes;
  int objectType = 1;
  M_GetSysVar(L"HPBOUND", objectType);
  M_SetSysVar(L"HPBOUND", 1);
  // Without islands the ray-casting prompt that follows takes its default.
  const int rc = islands ? acedCommand(RTSTR, L"boundary", RTSTR, L"a", RTSTR, L"i", RTSTR, L"y",
                                       RTSTR, L"", RTPOINT, inside, RTSTR, L"", RTNONE)
                         : acedCommand(RTSTR, L"boundary", RTSTR, L"a", RTSTR, L"i", RTSTR, L"n",
                                       RTSTR, L"", RTSTR, L"", RTPOINT, inside, RTSTR, L"", RTNONE);
  M_SetSysVar(L"HPBOUND", objectType);
  return rc == RTNORM;
}

// The polyline's vertices, then its first vertex again, and the polyline erased from the drawing;
// false, leaving it, for any other entity.
bool takeBoundary(AcDbObjectId id, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity || CString(entity->isA()->name()).CompareNoCase(L"AcDbPolyline") != 0) return false;
  if (!plandb::appendVerticesAndFirst(static_cast<AcDbPolyline*>(entity.get()), points, bulges))
    return false;
  entity->erase();
  return true;
}

}  // namespace

namespace plandb {

AcDbObjectId boundaryAround(const ads_point inside) {
  const AcDbObjectId before = lastEntity();
  if (!traceBoundary(inside, false)) return AcDbObjectId::kNull;
  const AcDbObjectId made = lastEntity();
  return made == before ? AcDbObjectId::kNull : made;
}

AcDbObjectIdArray boundariesAround(const ads_point inside) {
  const AcDbObjectId before = lastEntity();
  if (!traceBoundary(inside, true)) return {};
  return entitiesAfter(before);
}

resbuf* pathCurveFilter() {
  return acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"CIRCLE", RTDXF0,
                       L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0, L"LWPOLYLINE",
                       -4, L"OR>", 0);
}

void resetPathFlag() { gPathFlag = 0; }

}  // namespace plandb

int M_GetPlineByLineOut(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcGePoint2dArray read;
  AcGeDoubleArray readBulges;
  {
    plandb::SavedModes modes;
    M_SetOsMode(kEndpointAndIntersection);
    ads_point first;
    if (acedGetPoint(nullptr, kTraceFirstPoint, first) != RTNORM) return 0;
    ResbufChain filter(plandb::pathCurveFilter());
    TracedPath path;
    AcGePoint3d last = worldPoint(first);
    Trace trace = Trace::kGoingOn;
    while (trace == Trace::kGoingOn) trace = nextStep(filter.get(), last, path);
    if (!path.get()) return 0;
    if (trace == Trace::kFinished) readPath(path.get(), read, readBulges);
  }
  return plandb::appendWithoutRepeats(read, readBulges, points, bulges) ? 1 : 0;
}

int M_GetPlineByPt(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  ads_point inside;
  if (acedGetPoint(nullptr, kPointInsideBoundary, inside) != RTNORM) return 0;
  const AcDbObjectId made = plandb::boundaryAround(inside);
  if (made.isNull()) return 0;
  return takeBoundary(made, points, bulges) ? 1 : 0;
}

int M_GetRegionByPt(AcGePoint2dArray& points, AcGeDoubleArray& bulges,
                    std::vector<plandb::Loop2d>& islands) {
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  islands.clear();
  ads_point inside;
  if (acedGetPoint(nullptr, kPointInsideBoundary, inside) != RTNORM) return 0;
  const AcDbObjectIdArray made = plandb::boundariesAround(inside);
  bool outline = false;
  for (int i = 0; i < made.length(); ++i) {
    if (i == 0) {
      outline = takeBoundary(made[i], points, bulges);
      continue;
    }
    plandb::Loop2d island;
    if (takeBoundary(made[i], island.points, island.bulges)) islands.push_back(std::move(island));
  }
  if (outline) return 1;
  islands.clear();
  return 0;
}
