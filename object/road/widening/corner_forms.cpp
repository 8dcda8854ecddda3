// cvtrp's corner forms: a red-line corner rounded, squared by its chord, or squared by the radii
// of the matching kerb corner, and back.
#include <vector>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widening/widening.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// A kerb corner: its two side tags and its arc.
struct KerbCorner {
  CString id1, id2;
  AcGePoint3d centre, start, end;
};

// Collected once so that the red corners can be matched without opening the kerbs again. A kerb
// line counts only with both tags and an arc as its first segment; without kerb polylines the list
// is empty.
std::vector<KerbCorner> kerbCorners() {
  std::vector<KerbCorner> corners;
  SelectionSetGuard kerbs;
  if (!M_SelectAllByGroups(8, roadLayers().edge, 0, L"LWPOLYLINE", kerbs.name())) return corners;
  for (AcDbObjectId id : pxaSelectionSetIds(kerbs.name())) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    KerbCorner k;
    if (line && M_GetXdata(line.get(), kSideKey, k.id1) &&
        M_GetXdata(line.get(), kOtherSideKey, k.id2) &&
        M_GetFirstArcSeg(line.get(), k.centre, k.start, k.end))
      corners.push_back(k);
  }
  return corners;
}

// The two sides may be tagged in either order and in either case, so a-1 with B-2 matches b-2 with
// A-1.
bool samePair(const KerbCorner& k, const CString& id1, const CString& id2) {
  return (!k.id1.CompareNoCase(id1.GetString()) && !k.id2.CompareNoCase(id2.GetString())) ||
         (!k.id1.CompareNoCase(id2.GetString()) && !k.id2.CompareNoCase(id1.GetString()));
}

bool leftAlone(const AcDbEntity* line) {
  CString flag;
  return M_GetXdata(line, L"LINEFLG", flag) && flag == L"1";
}

}  // namespace

// Only segment 0 is looked at. start is vertex 0 and end is vertex 1 whichever way the arc turns,
// and the outputs stay untouched when the result is false.
bool M_GetFirstArcSeg(const AcDbPolyline* line, AcGePoint3d& centre, AcGePoint3d& start,
                      AcGePoint3d& end) {
  AcGeCircArc3d arc;
  if (line->numVerts() < 2 || line->segType(0) != AcDbPolyline::kArc ||
      line->getArcSegAt(0, arc) != Acad::eOk)
    return false;
  centre = arc.center();
  line->getPointAt(0, start);
  line->getPointAt(1, end);
  return true;
}

void M_SquareCornersByKerb(const AcDbObjectIdArray& redLines) {
  const std::vector<KerbCorner> kerbs = kerbCorners();
  for (AcDbObjectId id : redLines) {
    Opened<AcDbPolyline> line(id, AcDb::kForWrite);
    CString id1, id2;
    // A corner already squared by its kerb has four vertices and is passed over, so a second run
    // adds nothing.
    if (!line || leftAlone(line.get()) || line->numVerts() != 2 ||
        !M_GetXdata(line.get(), kSideKey, id1) || !M_GetXdata(line.get(), kOtherSideKey, id2))
      continue;
    for (const KerbCorner& k : kerbs) {
      if (!samePair(k, id1, id2)) continue;
      AcGePoint3d v0, v1, p1, p2;
      line->getPointAt(0, v0);
      line->getPointAt(1, v1);
      // Both feet are found before the line is touched, so a failure leaves the corner whole. The
      // first kerb with the same tags decides; later ones are not tried.
      if (!M_GetFootOnSegment(v0, k.centre, k.start, p1) ||
          !M_GetFootOnSegment(v1, k.centre, k.end, p2))
        break;
      // Only the bulge of vertex 0 is cleared. The last vertex keeps its own, from which
      // convertCorner brings the arc back.
      line->setBulgeAt(0, 0);
      line->addVertexAt(1, AcGePoint2d(p1.x, p1.y), 0, 0, 0);
      line->addVertexAt(2, AcGePoint2d(p2.x, p2.y), 0, 0, 0);
      break;
    }
  }
}

void convertCorner(AcDbPolyline* corner, bool toSquare) {
  if (toSquare) {
    corner->setBulgeAt(0, 0);
    return;
  }
  const unsigned n = corner->numVerts();
  // Two vertices are a chord and four a corner cut along the kerb radii; other counts have no
  // known way back.
  if (n != 2 && n != 4) return;
  double last = 0;
  // On an open polyline the last vertex's bulge shapes no segment, so it can hold the arc of a
  // squared corner. If it is 0, the chord stays a chord.
  corner->getBulgeAt(n - 1, last);
  corner->setBulgeAt(0, last);
  if (n == 4) {
    // The higher index goes first; removing vertex 1 first would turn the corner's end into vertex
    // 2.
    corner->removeVertexAt(2);
    corner->removeVertexAt(1);
  }
}

}  // namespace object
