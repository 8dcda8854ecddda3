/*
 * Finds the entities that a window, polygon, fence, pick or whole-space request selects. Shape
 * requests take candidates from the current space's index, drop the invisible and filtered ones,
 * compare extents, and capture what an entity draws only when the extents cannot settle the
 * question. Whole-space requests walk the entity lists instead. Results are appended to the
 * caller's vector with the method that found them, and members already there are left alone.
 */
#include "host/ed/ssgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/per_layer.h"
#include "host/db/sortentstable.h"
#include "host/db/symbolrecords.h"
#include "host/ed/ssfilter.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/gi/capture.h"
#include "host/gi/hittest.h"

namespace {

struct Box {
  double minX, minY, maxX, maxY;
};

// With no points the result is an inverted box, its minima above its maxima, so callers check the
// point count first.
Box boxOf(const std::vector<PxaPoint2>& points) {
  Box b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  for (const PxaPoint2& p : points) {
    b.minX = std::min(b.minX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxX = std::max(b.maxX, p.x);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

bool inside(const Box& inner, const Box& outer) {
  return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
         inner.maxY <= outer.maxY;
}
bool overlaps(const Box& a, const Box& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Counts the polygon edges to the right of the point, an odd count meaning inside. The uneven
// comparison of the two ends counts a shared vertex once and skips horizontal edges, which also
// keeps the division away from zero.
bool pointInPolygon(PxaPoint2 p, const std::vector<PxaPoint2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const PxaPoint2 &a = poly[i], &b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// True when the segment meets the box (clipped against its slabs).
bool segmentMeetsBox(PxaPoint2 a, PxaPoint2 b, const Box& box) {
  // The segment is a + t(b - a), and t0..t1 is the part still within the slabs handled so far.
  // From (0,0) to (4,4) against x 1..2, y 3..4, x leaves 0.25..0.5 and y needs 0.75..1, so t0
  // passes t1 and the segment misses.
  double t0 = 0, t1 = 1, d[2] = {b.x - a.x, b.y - a.y}, s[2] = {a.x, a.y};
  double lo[2] = {box.minX, box.minY}, hi[2] = {box.maxX, box.maxY};
  for (int k = 0; k < 2; ++k) {
    // A segment parallel to this slab cannot be divided by its zero direction; it is either within
    // the slab all along or misses the box.
    if (d[k] == 0) {
      if (s[k] < lo[k] || s[k] > hi[k]) return false;
      continue;
    }
    double u = (lo[k] - s[k]) / d[k], v = (hi[k] - s[k]) / d[k];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return false;
  }
  return true;
}

std::vector<PxaPoint2> corners(const Box& b) {
  return {{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}};
}

// Corners inside are not enough for a concave polygon, whose notch may reach into the box between
// them, so the edges are tested too. The box is shrunk slightly for that, which lets an edge touch
// its border. A box thinner than 2e-12 would turn inside out when shrunk, so its corners alone
// decide.
bool boxInPolygon(const Box& b, const std::vector<PxaPoint2>& poly) {
  for (PxaPoint2 c : corners(b))
    if (!pointInPolygon(c, poly)) return false;
  for (size_t i = 0; i < poly.size(); ++i)  // no edge may cut into the box
    if (segmentMeetsBox(poly[i], poly[(i + 1) % poly.size()],
                        {b.minX + 1e-12, b.minY + 1e-12, b.maxX - 1e-12, b.maxY - 1e-12}) &&
        b.maxX - b.minX > 2e-12 && b.maxY - b.minY > 2e-12)
      return false;
  return true;
}

// A corner inside covers a box lying within the polygon; the edge test covers crossings and a
// polygon lying wholly within the box.
bool boxMeetsPolygon(const Box& b, const std::vector<PxaPoint2>& poly) {
  for (PxaPoint2 c : corners(b))
    if (pointInPolygon(c, poly)) return true;
  for (size_t i = 0; i < poly.size(); ++i)
    if (segmentMeetsBox(poly[i], poly[(i + 1) % poly.size()], b)) return true;
  return false;
}

// What an entity draws against an area: met, missed, or nothing drawn (its extents decide).
enum class Drawn { kHit, kMiss, kNothing };

// Curves are followed to half a pixel of the view, finer than anyone picks.
double hitDeviation() { return pxaCurrentView().pixelSize() / 2; }

// Captures the entity's drawing into a display list and looks for the first primitive that meets
// the area. The marker is written only on a hit, so a caller's value survives a miss or an entity
// that draws nothing. With toWorld given, the drawing is transformed before it is tested.
Drawn drawnShapeMeets(AcDbDatabase* db, AcDbEntity* entity, const AcGiHitArea& area,
                      double deviation, std::intptr_t* marker = nullptr,
                      const AcGeMatrix3d* toWorld = nullptr) {
  // The list outlives the capture: the inner scope ends the capture before the primitives are
  // read.
  AcGiDisplayList list;
  {
    AcGiCapture capture(list);
    capture.setDatabase(db);
    if (toWorld) capture.worldDraw().geometry().pushModelTransform(*toWorld);
    capture.draw(entity);
  }
  if (list.primitives.empty()) return Drawn::kNothing;
  int hit = acgiFirstHit(list, area, deviation);
  if (hit < 0) return Drawn::kMiss;
  if (marker) *marker = list.primitives[hit].traits->marker;
  return Drawn::kHit;
}

AcGiHitArea areaOf(const Box& b) { return AcGiHitArea::box(b.minX, b.minY, b.maxX, b.maxY); }

AcGiHitArea areaOf(const std::vector<PxaPoint2>& points, bool closed) {
  AcGiHitArea area;
  area.closed = closed;
  for (const PxaPoint2& p : points) area.points.push_back({p.x, p.y});
  return area;
}

// Visits the live, visible entities of the current space whose index boxes meet the window, with
// their extents, when they pass the filter: what is hidden cannot be picked or windowed.
template <class Visit>
void forCandidates(AcDbDatabase* db, const Box& w, const resbuf* filter, Visit visit) {
  // The ids are gathered first and the space is closed again before entities are opened. Each
  // entity stays open for read only during its visit, so the visitor must not keep the pointer. An
  // entity whose extents cannot be had is passed over.
  if (!db) return;
  AcDbObjectIdArray ids;
  {
    Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
    if (!space) return;
    space->entitiesInWindow(AcGePoint2d(w.minX, w.minY), AcGePoint2d(w.maxX, w.maxY), ids);
  }
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || entity->visibility() == AcDb::kInvisible) continue;
    AcDbExtents ext;
    if (entity->getGeomExtents(ext) != Acad::eOk) continue;
    if (!pxaEntityPassesFilter(entity.get(), filter)) continue;
    Box b{ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
    visit(id, b, entity.get());
  }
}

void add(std::vector<PxaSelectedEntity>& out, AcDbObjectId id, int method) {
  PxaSelectedEntity e;
  e.id = id;
  e.method = method;
  out.push_back(e);
}

// Window selections take what lies wholly inside by its extents; crossing ones also what crosses
// the boundary with what it draws.

bool isFrozenLayer(AcDbObjectId layer) {
  Opened<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
  return record && record->isFrozen();
}

enum class OnFrozen { kTake, kSkip };

// Appends the unerased entities of one space that pass the filter, with method 0. Visibility is
// not looked at here, unlike in the shape selections. Layers are asked about through a per-layer
// record, and only when frozen ones are to be skipped.
void addLive(AcDbObjectId spaceId, const resbuf* filter, std::vector<PxaSelectedEntity>& out,
             OnFrozen onFrozen = OnFrozen::kTake) {
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> space(spaceId, AcDb::kForRead);
    if (!space) return;
    ids = space->entityIds();
  }
  PxaPerLayer<bool> frozen;
  out.reserve(out.size() + ids.size());
  for (const AcDbObjectId& id : ids) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    if (onFrozen == OnFrozen::kSkip && frozen.of(entity->layerId(), isFrozenLayer)) continue;
    if (pxaEntityPassesFilter(entity.get(), filter)) add(out, id, 0);
  }
}

// Gives the members that a window or polygon selection adds its corners when it ends.
class PolygonRecord {
 public:
  // Remembers how long the output was at the start, so that only members added later get the
  // corners: with 5 already there, those from index 5 on. An index is kept because appending may
  // reallocate the vector.
  PolygonRecord(std::vector<PxaSelectedEntity>& out, const std::vector<PxaPoint2>& corners)
      : out_(out), first_(out.size()) {
    for (const PxaPoint2& p : corners) corners_.emplace_back(p.x, p.y, 0);
  }
  // Runs when the selecting function returns, after its last member was added, so the record must
  // be declared before the search and the output must outlive it.
  ~PolygonRecord() {
    for (std::size_t i = first_; i < out_.size(); ++i) out_[i].polygon = corners_;
  }
  PolygonRecord(const PolygonRecord&) = delete;
  PolygonRecord& operator=(const PolygonRecord&) = delete;

 private:
  std::vector<PxaSelectedEntity>& out_;
  std::size_t first_;
  std::vector<AcGePoint3d> corners_;
};

Box boxOf(const PxaPickBox& pick) {
  return {pick.at.x - pick.half, pick.at.y - pick.half, pick.at.x + pick.half,
          pick.at.y + pick.half};
}

}  // namespace

// Falls back to 3 pixels when PICKBOX cannot be read as a short, and uses at least 1 so that the
// aperture never closes up. The pixel count is half the side: 3 pixels at 0.5 units each give a
// box 3 units wide.
PxaPickBox pxaPickBoxAt(PxaPoint2 p) {
  resbuf rb;
  int pixels = 3;
  if (acedGetVar(L"PICKBOX", &rb) == RTNORM && rb.restype == RTSHORT) pixels = rb.resval.rint;
  return {p, std::max(pixels, 1) * pxaCurrentView().pixelSize(), hitDeviation()};
}

void pxaSelectWindow(AcDbDatabase* db, PxaPoint2 a, PxaPoint2 b, bool crossing,
                     const resbuf* filter, std::vector<PxaSelectedEntity>& out) {
  // The recorded corners run round from a, so the first point given stays first, while the box
  // below takes the two points in either order.
  PolygonRecord record(out, {a, {b.x, a.y}, b, {a.x, b.y}});
  Box w = boxOf({a, b});
  AcGiHitArea area = areaOf(w);
  const double deviation = hitDeviation();
  // Lying wholly inside needs no drawing. In a crossing selection such members are still marked 3,
  // like those that merely cross. An entity that draws nothing is not a miss, so overlapping
  // extents are enough for it.
  forCandidates(db, w, filter, [&](AcDbObjectId id, const Box& e, AcDbEntity* entity) {
    if (inside(e, w))
      add(out, id, crossing ? 3 : 2);
    else if (crossing && overlaps(e, w) &&
             drawnShapeMeets(db, entity, area, deviation) != Drawn::kMiss)
      add(out, id, 3);
  });
}

void pxaSelectPolygon(AcDbDatabase* db, const std::vector<PxaPoint2>& polygon, bool crossing,
                      const resbuf* filter, std::vector<PxaSelectedEntity>& out) {
  // Fewer than three points enclose nothing, and the output stays as it was.
  if (polygon.size() < 3) return;
  PolygonRecord record(out, polygon);
  AcGiHitArea area = areaOf(polygon, true);
  const double deviation = hitDeviation();
  // The index is asked with the polygon's bounding box, so candidates may lie outside the polygon
  // itself and must be tested against its edges.
  forCandidates(db, boxOf(polygon), filter, [&](AcDbObjectId id, const Box& e, AcDbEntity* entity) {
    if (boxInPolygon(e, polygon))
      add(out, id, crossing ? 3 : 2);
    else if (crossing && boxMeetsPolygon(e, polygon) &&
             drawnShapeMeets(db, entity, area, deviation) != Drawn::kMiss)
      add(out, id, 3);
  });
}

void pxaSelectFence(AcDbDatabase* db, const std::vector<PxaPoint2>& fence, const resbuf* filter,
                    std::vector<PxaSelectedEntity>& out) {
  if (fence.size() < 2) return;
  AcGiHitArea area = areaOf(fence, false);
  const double deviation = hitDeviation();
  forCandidates(db, boxOf(fence), filter, [&](AcDbObjectId id, const Box& e, AcDbEntity* entity) {
    // The segments only test the extents. The first one to meet them settles the entity, because
    // the drawn shape is tested against the entire fence at once; returning there also keeps an
    // entity crossed by several segments from being added twice.
    for (size_t i = 0; i + 1 < fence.size(); ++i)
      if (segmentMeetsBox(fence[i], fence[i + 1], e)) {
        if (drawnShapeMeets(db, entity, area, deviation) != Drawn::kMiss) add(out, id, 4);
        return;
      }
  });
}

void pxaSelectAll(AcDbDatabase* db, const resbuf* filter, std::vector<PxaSelectedEntity>& out) {
  if (!db) return;
  addLive(db->modelSpaceId(), filter, out);
  for (const std::wstring& name : acdbLayoutManager()->layoutNames(db)) {
    Opened<AcDbLayout> layout(acdbLayoutNamed(db, name.c_str()), AcDb::kForRead);
    const AcDbObjectId space = layout ? layout->getBlockTableRecordId() : AcDbObjectId::kNull;
    layout.close();
    // A layout that could not be opened gives a null space, and one whose block is model space is
    // skipped because that space was added above.
    if (!space.isNull() && space != db->modelSpaceId()) addLive(space, filter, out);
  }
}

void pxaSelectAllInCurrentSpace(AcDbDatabase* db, const resbuf* filter,
                                std::vector<PxaSelectedEntity>& out) {
  if (db) addLive(db->currentSpaceId(), filter, out, OnFrozen::kSkip);
}

// Keeps order, duplicates and the record of how each member was selected. Invalid and erased ids
// are dropped before they are opened.
std::vector<PxaSelectedEntity> pxaKeepPassing(const std::vector<PxaSelectedEntity>& entities,
                                              const resbuf* filter) {
  std::vector<PxaSelectedEntity> out;
  for (const PxaSelectedEntity& e : entities) {
    if (!e.id.isValid() || e.id.isErased()) continue;
    Opened<AcDbEntity> entity(e.id, AcDb::kForRead);
    if (entity && pxaEntityPassesFilter(entity.get(), filter)) out.push_back(e);
  }
  return out;
}

AcDbObjectId pxaLastEntity(AcDbDatabase* db) {
  if (!db) return {};
  Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
  if (!space) return {};
  const std::vector<AcDbObjectId>& ids = space->entityIds();
  // Searches from the end, since the newest entries may have been erased.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it)
    if (!it->isErased()) return *it;
  return {};
}

AcDbObjectId pxaPickEntity(AcDbDatabase* db, PxaPoint2 p, const resbuf* filter,
                           std::intptr_t* marker) {
  const PxaPickBox box = pxaPickBoxAt(p);
  Box pick = boxOf(box);
  AcGiHitArea area = areaOf(pick);
  if (!db) return {};
  const PxaDrawOrderKeys drawOrder(db->currentSpaceId());
  AcDbObjectId best;
  AcDbHandle bestKey;
  forCandidates(db, pick, filter, [&](AcDbObjectId id, const Box& e, AcDbEntity* entity) {
    if (!overlaps(e, pick)) return;
    const AcDbHandle key = drawOrder.of(id);
    // Comparing draw order first spares the costly capture for entities below the best hit so far.
    // With keys 10, 30, 20 all under the aperture, the third is never drawn; on equal keys the
    // later candidate wins.
    if (!best.isNull() && key < bestKey) return;
    std::intptr_t hitMarker = 0;
    if (drawnShapeMeets(db, entity, area, box.deviation, &hitMarker) == Drawn::kMiss) return;
    bestKey = key;
    best = id;
    // Overwritten with each better hit, so it ends up belonging to the returned entity; with no
    // hit it is left untouched.
    if (marker) *marker = hitMarker;
  });
  return best;
}

bool pxaPickHits(AcDbDatabase* db, AcDbEntity* entity, const AcGeMatrix3d& toWorld,
                 const PxaPickBox& box, std::intptr_t* marker) {
  if (!entity) return false;
  Box pick = boxOf(box);
  // The drawn shape decides whenever there is one. Extents are consulted only for an entity that
  // draws nothing, and are moved by the same transform to be compared with the pick box.
  Drawn drawn = drawnShapeMeets(db, entity, areaOf(pick), box.deviation, marker, &toWorld);
  if (drawn != Drawn::kNothing) return drawn == Drawn::kHit;
  AcDbExtents ext;
  if (entity->getGeomExtents(ext) != Acad::eOk || ext.isEmpty()) return false;
  ext.transformBy(toWorld);
  return overlaps({ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y}, pick);
}
