// Associative hatches: the hatch is a persistent reactor of its boundary objects, and its loops
// follow them when they change.
#include <utility>

#include "host/db/curve_outline.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"

namespace {

// Loops that differ by less than this (drawing units) are the same.
constexpr double kSameTolerance = 1e-9;

// Compares vertex by vertex in stored order, so the same closed shape started at another vertex
// counts as different; two empty outlines are the same. Expects a bulge for each point.
bool sameOutline(const Outline& a, const Outline& b) {
  if (a.points.size() != b.points.size()) return false;
  // The tolerance grows with the first point's distance from the origin, as rounding does: at
  // (1000000, 0) it is about 0.001. Bulges are ratios, so theirs stays fixed.
  const double tol = kSameTolerance * (1 + std::abs(a.points.empty() ? 0 : a.points[0].x) +
                                       std::abs(a.points.empty() ? 0 : a.points[0].y));
  for (size_t i = 0; i < a.points.size(); ++i)
    if (a.points[i].distanceTo(b.points[i]) > tol ||
        std::abs(a.bulges[i] - b.bulges[i]) > kSameTolerance)
      return false;
  return true;
}

void moveLoops(std::vector<AcDbHatch::Loop>& loops, const AcGeMatrix2d& inPlane) {
  std::vector<Outline*> outlines;
  for (AcDbHatch::Loop& loop : loops) {
    if (loop.isPolyline()) outlines.push_back(&loop.polyline);
    for (auto& edge : loop.edges) edge->transformBy(inPlane);
  }
  transformOutlines(inPlane, outlines);
}

}  // namespace

// Example: a boundary moves by (10, 0) and modified() takes the loop along, keeping the old one in
// unfollowed_. When the hatch then gets the same move, loops_ stands at 20, but the old loop moved
// once matches the followed one at 10, which is put back.
void AcDbHatch::transformLoops(const AcGeMatrix2d& inPlane) {
  // Emptied whatever the outcome, so a later move is not compared with loops from before this one.
  std::vector<Loop> before = std::exchange(unfollowed_, {});
  const std::vector<Loop> followed = before.empty() ? std::vector<Loop>{} : loops_;
  moveLoops(loops_, inPlane);
  if (before.size() != loops_.size()) return;
  // When the boundaries went first, what they moved the loops to is where this move takes them.
  moveLoops(before, inPlane);
  for (size_t i = 0; i < before.size(); ++i)
    if (!before[i].ids.isEmpty() && !sameOutline(before[i].outline(), followed[i].outline()))
      return;
  // Reached only when every loop with ids matched. Loops without ids follow no boundary and keep
  // the move just made.
  for (size_t i = 0; i < before.size(); ++i)
    if (!before[i].ids.isEmpty()) loops_[i] = followed[i];
}

void AcDbHatch::modified(const AcDbObject* object) {
  const AcDbObjectId boundary = object->objectId();
  if (assertNotifyEnabled() != Acad::eOk) return;
  // Works on a copy: loops_ must stay as it is until the hatch has been upgraded to write.
  std::vector<Loop> loops = loops_;
  bool held = false, changed = false, lost = !associative_;
  for (Loop& loop : loops) {
    if (lost || !loop.ids.contains(boundary)) continue;
    held = true;
    Loop fresh;
    if (loopFromObjects(loop.type & ~kPolyline, loop.ids, plane_, fresh) != Acad::eOk) {
      lost = true;  // no longer a closed boundary
      break;
    }
    if (sameOutline(fresh.outline(), loop.outline())) continue;
    loop = std::move(fresh);
    changed = true;
  }
  // No loop names the object, or the hatch is not associative: the reactor is a leftover and is
  // taken off here. This also clears up after a lost boundary, whose ids are dropped below without
  // detaching.
  if (!held) {
    detachFrom(boundary);
    return;
  }
  if (!changed && !lost) return;
  Adesk::Boolean wasWritable = false;
  if (upgradeFromNotify(wasWritable) != Acad::eOk) return;
  if (lost) {
    dropBoundaries();
    assertWriteEnabled();
  } else {
    // Only the first change is kept: when several boundaries move in turn, the comparison needs
    // the loops from before all of them.
    if (unfollowed_.empty()) unfollowed_ = std::move(loops_);
    loops_ = std::move(loops);
    if (evaluateHatch() != Acad::eOk) lines_.reset();
  }
  downgradeToNotify(wasWritable);
}

void AcDbHatch::erased(const AcDbObject* object, bool erasing) {
  if (!erasing || assertNotifyEnabled() != Acad::eOk) return;
  const AcDbObjectId boundary = object->objectId();
  bool held = false;
  for (const Loop& loop : loops_) held = held || loop.ids.contains(boundary);
  if (!held) return;
  AcDbObjectIdArray others;
  // Gathered first, because dropBoundaries() empties the ids.
  getAssocObjIds(others);
  Adesk::Boolean wasWritable = false;
  if (upgradeFromNotify(wasWritable) != Acad::eOk) return;
  dropBoundaries();
  assertWriteEnabled();
  downgradeToNotify(wasWritable);
  for (const AcDbObjectId& other : others)
    if (other != boundary) detachFrom(other);
}

Acad::ErrorStatus AcDbHatch::subGetTransformedCopy(const AcGeMatrix3d& xform,
                                                   AcDbEntity*& copy) const {
  if (Acad::ErrorStatus es = AcDbEntity::subGetTransformedCopy(xform, copy); es != Acad::eOk)
    return es;
  if (auto* hatch = AcDbHatch::cast(copy)) hatch->dropBoundaries();
  return Acad::eOk;
}

void AcDbHatch::dropBoundaries() {
  associative_ = false;
  for (Loop& loop : loops_) loop.ids.setLogicalLength(0);
  // Without ids there is nothing left for transformLoops() to hold back.
  unfollowed_.clear();
}

void AcDbHatch::subClose() {
  drawCache_.reset();
  AcDbEntity::subClose();
  if (associative_) attachToBoundaries();
}

void AcDbHatch::attachToBoundaries() const {
  const AcDbObjectId self = objectId();
  if (self.isNull()) return;
  for (const Loop& loop : loops_) {
    for (const AcDbObjectId& id : loop.ids) {
      {
        // Read first, so that a boundary already carrying the reactor is not opened for write; the
        // inner scope ends this opening before the next.
        Opened<AcDbObject> boundary(id, AcDb::kForRead);
        if (!boundary || boundary->hasPersistentReactor(self)) continue;
      }
      Opened<AcDbObject> boundary(id, AcDb::kForWrite);
      if (boundary) boundary->addPersistentReactor(self);
    }
  }
}

void AcDbHatch::detachFrom(AcDbObjectId boundary) const {
  Opened<AcDbObject> object(boundary, AcDb::kForWrite);
  if (object && object->hasPersistentReactor(objectId()))
    object->removePersistentReactor(objectId());
}
