/*
 * Fills parallel arrays with one slot per id, splitting the ids into index ranges that run on
 * several threads. Each range looks up its entities and measures those whose extents depend only
 * on their own geometry or on what is already known. Slots it cannot settle stay marked as not
 * plain.
 */
#include "host/db/plain_extents.h"

#include "host/base/parallel_for.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/stub.h"
#include "host/db/text.h"

namespace {

// Below this many entities one thread does the work.
constexpr std::size_t kLeastPerThread = 4096;

bool isPlainShape(const AcRxClass* cls) {
  return cls == AcDbLine::desc() || cls == AcDbCircle::desc() || cls == AcDbArc::desc() ||
         cls == AcDbPolyline::desc() || cls == AcDbHatch::desc();
}

// Whether the entity's extents could be worked out here; each call touches only its entity.
bool measure(AcDbEntity* entity, const AcDbKnownExtents* known, AcDbExtents& box,
             AcDbStub*& block) {
  AcDbReadAnyway reading(entity);
  if (isPlainShape(entity->isA())) {
    // A failed measurement still counts as done: the box goes back to empty, so the caller does
    // not try the entity again.
    if (entity->getGeomExtents(box) != Acad::eOk) box = AcDbExtents();
    return true;
  }
  if (!known) return false;
  if (auto* text = AcDbText::cast(entity)) return known->texts.knownExtentsOf(text, box);
  auto* reference = AcDbBlockReference::cast(entity);
  if (!reference || !known->references.knownExtentsOf(reference, box)) return false;
  block = reference->blockTableRecord().stub();
  return true;
}

void workOut(const AcDbObjectId* ids, std::size_t first, std::size_t end,
             const AcDbKnownExtents* known, AcDbPlainExtents& out) {
  for (std::size_t i = first; i < end; ++i) {
    auto* entity = AcDbEntity::cast(acdbObjectOf(ids[i]));
    if (!entity || ids[i].isErased()) continue;
    out.entities[i] = entity;
    try {
      // Each index belongs to one range, and plain holds chars rather than packed bools, so
      // neighbouring threads never write the same element.
      out.plain[i] = measure(entity, known, out.boxes[i], out.blocks[i]);
    } catch (...) {
      out.plain[i] = 0;  // left to the caller
      out.blocks[i] = nullptr;
    }
  }
}

}  // namespace

void acdbPlainExtents(const AcDbObjectId* ids, std::size_t count, AcDbPlainExtents& out,
                      const AcDbKnownExtents* known) {
  // Sized before the threads start, since they write by index and must not make a vector grow.
  out.boxes.assign(count, AcDbExtents());
  out.plain.assign(count, 0);
  out.blocks.assign(count, nullptr);
  out.entities.assign(count, nullptr);
  pxaParallelFor(count, kLeastPerThread, [&](std::size_t first, std::size_t end) {
    workOut(ids, first, end, known, out);
  });
}
