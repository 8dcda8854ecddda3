// M_EraseRoadSides, M_JoinRoadPair and M_JoinAtNearestEnds.
#include "object/road/lines/road_joins.h"

#include <algorithm>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Erases the side lines of a road and merges two pieces of one side line. Erasing compares a tag
// less its last two characters with the road id, while joining wants the two tags equal in full.
// M_JoinRoadPair measures the four distances between the ends, and M_JoinAtNearestEnds uses the
// smallest to choose which polyline takes the other's vertices and in which order.
bool namesRoad(const AcDbEntity* line, const wchar_t* key, const CString& roadId) {
  CString tag;
  return M_GetXdata(line, key, tag) &&
         !tag.Left(std::max(tag.GetLength() - 2, 0)).CompareNoCase(roadId.GetString());
}

// Puts the vertices in front of the polyline's start in reverse order: the gap segment
// straight, the others running backwards along their own segments.
int prependReversed(AcDbPolyline* to, const PlineVertices& from) {
  // Inserting at index 0 turns the order round: (70,0), (0,0) put before (100,0) gives x = 0, 70,
  // 100. Vertex i now starts the old segment i - 1, hence that segment's negated bulge.
  for (size_t i = 0; i < from.points.size(); ++i)
    to->addVertexAt(0, from.points[i], i == 0 ? 0 : -from.bulges[i - 1], 0, 0);
  return !from.points.empty();
}

int appendInOrder(AcDbPolyline* to, const PlineVertices& from) {
  for (size_t i = 0; i < from.points.size(); ++i)
    to->addVertexAt(to->numVerts(), from.points[i], from.bulges[i], 0, 0);
  return !from.points.empty();
}

// Appends the vertices in reverse order, each with the negated bulge of the segment that ends
// at it, the last one 0.
int appendReversed(AcDbPolyline* to, const PlineVertices& from) {
  for (size_t i = from.points.size(); i-- > 0;)
    to->addVertexAt(to->numVerts(), from.points[i], i == 0 ? 0 : -from.bulges[i - 1], 0, 0);
  return !from.points.empty();
}

}  // namespace

void M_EraseRoadSides(const CString& layer, const CString& roadId) {
  // Without this, a tag of two characters or fewer would shorten to an empty text and match.
  if (roadId.IsEmpty()) return;
  SelectionSetGuard lines;
  if (!M_SelectAllByGroups(8, layer, 0, L"LWPOLYLINE", lines.name())) return;
  for (AcDbObjectId id : pxaSelectionSetIds(lines.name())) {
    Opened<AcDbEntity> line(id, AcDb::kForWrite);
    if (!line) continue;
    if (namesRoad(line.get(), kSideKey, roadId) || namesRoad(line.get(), kOtherSideKey, roadId))
      line->erase();
  }
}

int M_JoinAtNearestEnds(AcDbPolyline* a, AcDbPolyline* b, double da, double db, double dc,
                        double dd) {
  AcDbPolyline* given = b;
  int added = 0;
  // Equal distances go to the earliest branch. Pieces from 0 to 100 and from 130 to 200 give 130,
  // 200, 30 and 100, so the third branch appends b to a.
  if (da <= db && da <= dc && da <= dd) {
    added = prependReversed(a, verticesOf(b));
  } else if (da >= db && db <= dc && db <= dd) {
    // Here b grows, and a is the one erased.
    given = a;
    added = appendInOrder(b, verticesOf(a));
  } else if (da >= dc && db >= dc && dc <= dd) {
    added = appendInOrder(a, verticesOf(b));
  } else if (da >= dd && db >= dd && dc >= dd) {
    added = appendReversed(a, verticesOf(b));
  }
  if (added) given->erase();
  return added;
}

void M_JoinRoadPair(AcDbObjectId first, AcDbObjectId second) {
  // Both are opened for writing because either may be the one that grows or is erased.
  Opened<AcDbEntity> a(first, AcDb::kForWrite), b(second, AcDb::kForWrite);
  if (!a || !b) return;
  CString tagA, tagB;
  auto* pa = AcDbPolyline::cast(a.get());
  auto* pb = AcDbPolyline::cast(b.get());
  if (M_GetEntLayer(a.get()) != M_GetEntLayer(b.get()) || !M_GetXdata(a.get(), kSideKey, tagA) ||
      !M_GetXdata(b.get(), kSideKey, tagB) || tagA != tagB || !pa || !pb)
    return;
  AcGePoint3d as, ae, bs, be;
  pa->getStartPoint(as);
  pa->getEndPoint(ae);
  pb->getStartPoint(bs);
  pb->getEndPoint(be);
  M_JoinAtNearestEnds(pa, pb, as.distanceTo(bs), as.distanceTo(be), ae.distanceTo(bs),
                      ae.distanceTo(be));
}

}  // namespace object
