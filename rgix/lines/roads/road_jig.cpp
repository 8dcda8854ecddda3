/*
 * Lets the user drag a double-line road point by point and then cuts its edges into those already
 * on the edge layer. drawRoad owns the road and repeats drag and answer: sampler moves the vertex
 * at m_count with the cursor, and answer fixes it, takes it back or changes a mode. The two share
 * the vertex count, the base point and the arc state. When input ends without a cancel, the moving
 * vertex is removed and finishRoad explodes the road, appends its edges, splits them and the edges
 * they cross, and erases what was split.
 */
#include "rgix/lines/roads/road_jig.h"

#include <cmath>
#include <memory>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ge/arc_bulge.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/double_line.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace rgix {
namespace {

// The sum of the OSMODE bits for endpoint 1, intersection 32, perpendicular 128 and nearest 512.
constexpr int kOsnapEndIntPerNear = 673;
constexpr double kMoved = 0.001;

// Owns the curves an explode or a split hands out until they are released.
struct OwnedCurves {
  // A null item has been taken over by the drawing; deleting null does nothing, so the destructor
  // can run over the whole array.
  AcDbVoidPtrArray items;
  ~OwnedCurves() {
    for (void* item : items) delete static_cast<AcDbEntity*>(item);
  }
};

}  // namespace

AcDbEntity* CRoadJig::entity() const { return m_dubLine; }

int CRoadJig::orthoPoint(const AcGePoint3d& base, const AcGePoint3d& point, double angle,
                         AcGePoint3d& result) {
  const AcGeVector2d along(std::cos(angle), std::sin(angle));
  const AcGeVector2d offset = point.convert2d() - base.convert2d();
  double x = offset.dotProduct(along), y = offset.dotProduct(along.perpVector());
  // The larger part wins: with the base at the origin and angle 0, (5, 2) becomes (5, 0) and (2,
  // 5) becomes (0, 5). On a tie the point goes square to the angle.
  if (std::fabs(x) <= std::fabs(y))
    x = 0;
  else
    y = 0;
  const AcGePoint2d back = base.convert2d() + along * x + along.perpVector() * y;
  result.set(back.x, back.y, 0);
  return 1;
}

AcEdJig::DragStatus CRoadJig::sampler() {
  setSpecialCursorType(kCrosshair);
  // The order of the keywords decides which status each one returns: U is kKW1, W is kKW2, O is
  // kKW3 and A is kKW4 in answer.
  setKeywordList(L"U W O A");
  setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kDontUpdateLastPoint |
                                                      kNullResponseAccepted));
  AcGePoint3d p;
  const DragStatus status = m_count > 0 ? acquirePoint(p, m_basePoint) : acquirePoint(p);
  if (status != kNormal) return status;
  if (p.isEqualTo(m_lastSample)) return kNoChange;
  // Taken before the orthogonal mode changes p. m_lastSample has to hold the raw cursor, or a
  // cursor at rest would differ from it and count as moved.
  const AcGePoint3d cursor = p;
  if (m_arcState == 2 && m_count > 0) {
    AcGePoint3d start;
    // The bulge belongs to the vertex where the arc starts, the last fixed one, and is worked out
    // anew for each cursor position so that the arc still passes through its middle point.
    m_dubLine->getVertexAt(m_count - 1, start);
    m_dubLine->setVertexAt(m_count - 1, start,
                           pxaBulgeThrough(start.convert2d(), m_arcMid.convert2d(), p.convert2d()));
  }
  // Works from the third point on, because m_angle is known only once the second point is fixed.
  if (m_ortho == 1 && m_count > 1) orthoPoint(m_basePoint, p, m_angle, p);
  if (p.distanceTo(m_basePoint) > kMoved) m_dubLine->setVertexAt(m_count, p, 0);
  m_lastSample = cursor;
  return kNormal;
}

bool CRoadJig::answer(DragStatus status, bool& cancelled) {
  switch (status) {
    case kCancel: cancelled = true; return false;
    // An empty answer ends the road but keeps it, since cancelled stays false.
    case kNull: return false;
    case kKW1:  // 回退
      if (m_count > 0) {
        m_dubLine->removeVertexAt(m_count);
        --m_count;
        m_dubLine->getVertexAt(m_count, m_basePoint);
      }
      return true;
    case kKW2: {  // 路宽
      double width = m_width;
      if (M_GetDist(L"输入道路宽度", m_width, width, 0)) {
        m_width = width;
        m_dubLine->setWidth(m_width);
      }
      return true;
    }
    case kKW3:  // 正交
      m_ortho = m_ortho ? 0 : 1;
      acutPrintf(m_ortho ? L"正交开" : L"正交关");
      return true;
    case kKW4:  // 弧道路
      m_arcState = 1;
      // The orthogonal mode is off while the arc's middle and end are taken, and returns when the
      // end is fixed.
      m_orthoBeforeArc = m_ortho;
      m_ortho = 0;
      return true;
    case kNormal: {
      m_dubLine->getVertexAt(m_count, m_basePoint);
      // The second point fixes the direction that the orthogonal mode uses for the rest of the
      // road, even if later segments turn.
      if (m_count == 1) {
        AcGePoint3d first;
        m_dubLine->getVertexAt(0, first);
        m_angle = (m_basePoint - first).convert2d().angle();
      }
      // The middle point does not become a vertex of its own: m_count stays, so the same vertex
      // goes on moving as the arc's end.
      if (m_arcState == 1) {
        m_arcMid = m_basePoint;
        m_arcState = 2;
        return true;
      }
      ++m_count;
      if (m_arcState == 2) {
        m_ortho = m_orthoBeforeArc;
        m_arcState = 0;
      }
      return true;
    }
    default: return true;
  }
}

void CRoadJig::drawRoad() {
  plandb::SavedModes modes;
  M_SetSysVar(L"BLIPMODE", 0);
  M_SetSysVar(L"OSMODE", kOsnapEndIntPerNear);
  // The road itself never enters the drawing, only its exploded edges do. m_dubLine merely borrows
  // it and is set to null before the owner goes out of scope.
  auto road = std::make_unique<AcdbPxaDubLine>();
  m_dubLine = road.get();
  m_dubLine->setWidth(m_width);
  m_count = 0;
  setDispPrompt(kRoadStartPoint);
  bool cancelled = false;
  while (answer(drag(), cancelled)) setDispPrompt(kRoadNextPoint);
  // A road needs two fixed points. After three points and an empty answer m_count is 3, so vertex
  // 3 is removed and vertices 0 to 2 remain.
  if (!cancelled && m_count > 1) {
    m_dubLine->removeVertexAt(m_count);
    finishRoad(m_dubLine);
  }
  m_dubLine = nullptr;
}

void CRoadJig::collectEdgeLines(const CString& layer, AcDbObjectIdArray& ids) {
  const std::wstring escaped = pxaEscapeWildcards(layer.GetString());
  ResbufChain filter(acutBuildList(-4, L"<AND", -4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"LINE",
                                   RTDXF0, L"ARC", -4, L"OR>", 8, escaped.c_str(), -4, L"AND>", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) ids.append(id);
}

int CRoadJig::addIntersections(AcDbObjectId a, AcDbObjectId b, AcGePoint3dArray& points) {
  Opened<AcDbEntity> first(a, AcDb::kForRead), second(b, AcDb::kForRead);
  if (!first || !second) return 0;
  AcGePoint3dArray found;
  if (!M_IntersectWith(first.get(), second.get(), AcDb::kOnBothOperands, found) || found.isEmpty())
    return 0;
  // Points are appended and never cleared, so a caller can gather the crossings with several
  // curves in one array.
  for (const AcGePoint3d& p : found) points.append(p);
  return 1;
}

int CRoadJig::breakAndKeep(AcDbObjectId curve, const AcGePoint3dArray& points, double width) {
  OwnedCurves pieces;
  {
    Opened<AcDbCurve> source(curve, AcDb::kForRead);
    if (!source || !M_BreakCurByPts(source.get(), points, pieces.items)) return 0;
  }
  int kept = 0;
  for (void*& item : pieces.items) {
    auto* piece = static_cast<AcDbCurve*>(item);
    double end = 0, length = 0;
    piece->getEndParam(end);
    piece->getDistAtParam(end, length);
    // At width 3 a piece shorter than 4.5 is dropped. A piece that is dropped or not appended
    // stays in the array and is deleted with it.
    if (length < 1.5 * width || !M_Append(piece)) continue;
    item = nullptr;
    piece->close();
    kept = 1;
  }
  return kept;
}

int CRoadJig::finishRoad(AcdbPxaDubLine* road) {
  const CString layer = M_GetLayerText(L"XG-ZQL", 1);
  AcDbObjectIdArray existing, added, crossed, erased;
  // Must run before the new edges are appended to the same layer, or they would be listed as
  // existing ones too.
  collectEdgeLines(layer, existing);
  road->setLayer(layer.GetString());
  int vertices = 0;
  road->getNumPts(vertices);
  if (vertices == 0) return 0;
  {
    OwnedCurves edges;
    if (road->explode(edges.items) == Acad::eOk)
      for (void*& item : edges.items) {
        auto* edge = static_cast<AcDbEntity*>(item);
        edge->setLayer(layer.GetString());
        AcDbObjectId id;
        if (!M_Append(edge, id)) continue;
        item = nullptr;
        edge->close();
        added.append(id);
      }
  }
  // This pass comes before the search for crossings, so that they are found on the curves as it
  // leaves them.
  for (AcDbObjectId n : added)
    for (AcDbObjectId e : existing) M_ModfyCurvept(n, e, 0.8 * m_width);
  for (AcDbObjectId e : existing)
    for (AcDbObjectId n : added) {
      AcGePoint3dArray points;
      if (!addIntersections(e, n, points)) continue;
      crossed.append(e);
      // One crossing is enough; going on would list an edge twice when it meets both sides of the
      // road.
      break;
    }
  auto cut = [&](AcDbObjectId curve, const AcDbObjectIdArray& others) {
    AcGePoint3dArray points;
    for (AcDbObjectId other : others) addIntersections(curve, other, points);
    // When no piece is long enough to keep, the curve is not listed for erasing and stays whole.
    if (breakAndKeep(curve, points, m_width)) erased.append(curve);
  };
  for (AcDbObjectId x : crossed) cut(x, added);
  for (AcDbObjectId n : added) cut(n, crossed);
  // Erasing waits until both rounds of cuts are done, because the second round still needs the
  // crossed edges whole to find where the new ones meet them.
  for (AcDbObjectId id : erased)
    if (Opened<AcDbEntity> entity(id, AcDb::kForWrite); entity) entity->erase();
  return added.isEmpty() ? 0 : 1;
}

}  // namespace rgix
