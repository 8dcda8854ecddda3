/*
 * Changes the order in which the entities inside a block reference are drawn, and picks or lists
 * those entities. The order is held by a filter on the reference, paired with an index on its
 * block; SetBlockDrawOrder finds or makes both, and RemoveBlockDrawOrder takes both away.
 * AutoBlockDrawOrder first sorts the block's entities into id lists and only then moves them, so
 * the read access has ended before the write access begins.
 */
#include "building/draworder/block_draw_order.h"

#include <memory>

#include "building/draworder/draworder_commands.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/nentsel.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/block_order.h"
#include "plandb/helpers/layers.h"

namespace building {
namespace {

// An index or filter found on its owner or made for it: open while held; one made and not filed
// is deleted, one filed or found is closed.
template <class T>
class Attached {
 public:
  ~Attached() {
    if (object_ && filed_) object_->close();
    else delete object_;
  }
  // Finds the object of the class, or makes one and files it with `add`.
  template <class Get, class Add>
  bool take(Get get, Add add) {
    // Only a missing key leads to a new object. One found but of another class is closed at once
    // and refused, and any other error ends the search.
    AcDbObject* found = nullptr;
    Acad::ErrorStatus es = get(found);
    if (es == Acad::eOk) {
      object_ = T::cast(found);
      filed_ = true;
      if (!object_) found->close();
      return object_ != nullptr;
    }
    if (es != Acad::eKeyNotFound) return false;
    object_ = T::cast(T::desc()->create());
    if (!object_) return false;
    // When filing fails, filed_ stays false and the destructor deletes the new object.
    filed_ = add(object_) == Acad::eOk;
    return filed_;
  }
  T* operator->() const { return object_; }

 private:
  T* object_ = nullptr;
  bool filed_ = false;
};

// The entities of the reference's block, each handed to `visit`.
template <class Visit>
void forEachBlockEntity(AcDbObjectId reference, Visit visit) {
  Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
  if (!ref) return;
  Opened<AcDbBlockTableRecord> block(ref->blockTableRecord(), AcDb::kForRead);
  if (!block) return;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // The pointer is good only during the call, as the entity closes at the end of this pass;
    // callers keep the id instead.
    if (entity) visit(id, entity.get());
  }
}

// The layer name of an entity.
CString layerOf(const AcDbEntity* entity) {
  Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
  const wchar_t* name = nullptr;
  if (layer) layer->getName(name);
  return name ? CString(name) : CString();
}

}  // namespace

int SetBlockDrawOrder(AcDbObjectId reference, const AcDbObjectIdArray& ids, int mode) {
  if (ids.isEmpty()) return 0;
  Opened<AcDbBlockReference> ref(reference, AcDb::kForWrite);
  if (!ref) return 0;
  Opened<AcDbBlockTableRecord> block(ref->blockTableRecord(), AcDb::kForWrite);
  if (!block) return 0;
  // Declared after ref and block, so index and filter are closed before their owners.
  Attached<AcdbPxaBlkOrdInd> index;
  Attached<AcdbPxaBlkOrdFlt> filter;
  const bool haveIndex = index.take(
      [&](AcDbObject*& found) {
        AcDbIndex* got = nullptr;
        Acad::ErrorStatus es = AcDbIndexFilterManager::getIndex(
            block.get(), AcdbPxaBlkOrdInd::desc(), AcDb::kForWrite, got);
        found = got;
        return es;
      },
      [&](AcdbPxaBlkOrdInd* made) { return AcDbIndexFilterManager::addIndex(block.get(), made); });
  const bool haveFilter = filter.take(
      [&](AcDbObject*& found) {
        AcDbFilter* got = nullptr;
        Acad::ErrorStatus es = AcDbIndexFilterManager::getFilter(
            ref.get(), AcdbPxaBlkOrdFlt::desc(), AcDb::kForWrite, got);
        found = got;
        return es;
      },
      [&](AcdbPxaBlkOrdFlt* made) { return AcDbIndexFilterManager::addFilter(ref.get(), made); });
  if (!haveIndex || !haveFilter) return 0;
  int moved = 0;
  for (AcDbObjectId id : ids) {
    // A mode other than the two tested below keeps this status, so nothing counts as moved and the
    // result is 0.
    Acad::ErrorStatus es = Acad::eInvalidInput;
    if (mode == kToFront) es = filter->moveToTop(id);
    if (mode == kToBack) es = filter->moveToBottom(id);
    if (es == Acad::eOk) ++moved;
  }
  if (moved == 0) return 0;
  index->setLastUpdatedAtU(ref->database()->tduupdate());
  // Marks the reference's graphics as changed, so that it is redrawn in the new order.
  ref->recordGraphicsModified();
  return 1;
}

int AutoBlockDrawOrder(AcDbObjectId reference) {
  // Texts on this layer are left where they are; the names are compared without regard to case.
  const CString keptLayer = M_GetLayerText(L"DX-DIX", 0);
  AcDbObjectIdArray hatches, images, texts;
  forEachBlockEntity(reference, [&](AcDbObjectId id, const AcDbEntity* entity) {
    if (entity->isKindOf(AcDbHatch::desc())) hatches.append(id);
    else if (entity->isKindOf(AcDbRasterImage::desc())) images.append(id);
    else if (entity->isKindOf(AcDbText::desc()) &&
             !rxEqualNoCase(layerOf(entity).GetString(), keptLayer.GetString()))
      texts.append(id);
  });
  // The |= evaluates each call, so all three kinds are handled; the result is 1 when at least one
  // of them had something moved.
  int any = SetBlockDrawOrder(reference, images, kToBack);
  any |= SetBlockDrawOrder(reference, hatches, kToBack);
  any |= SetBlockDrawOrder(reference, texts, kToFront);
  return any;
}

int RemoveBlockDrawOrder(AcDbObjectId reference) {
  Opened<AcDbBlockReference> ref(reference, AcDb::kForWrite);
  if (!ref) return 0;
  Opened<AcDbBlockTableRecord> block(ref->blockTableRecord(), AcDb::kForWrite);
  if (!block) return 0;
  // When the index can't be removed, the filter is left as it was and the result is 0.
  if (AcDbIndexFilterManager::removeIndex(block.get(), AcdbPxaBlkOrdInd::desc()) != Acad::eOk)
    return 0;
  return AcDbIndexFilterManager::removeFilter(ref.get(), AcdbPxaBlkOrdFlt::desc()) == Acad::eOk;
}

AcDbObjectIdArray BlockEntitiesOnLayer(AcDbObjectId reference, const CString& layer) {
  AcDbObjectIdArray ids;
  forEachBlockEntity(reference, [&](AcDbObjectId id, const AcDbEntity* entity) {
    if (rxEqualNoCase(layerOf(entity).GetString(), layer.GetString())) ids.append(id);
  });
  return ids;
}

int PickBlockSubEntity(const ads_name chosen, ads_name picked) {
  // A pick outside the chosen reference asks again; a pick that is cancelled or fails returns 0
  // and leaves picked unwritten.
  for (;;) {
    ads_name entity;
    ads_point point;
    ads_matrix xform;
    resbuf* chain = nullptr;
    if (acedNEntSelP(kPickSubEntity, entity, point, 0, xform, &chain) != RTNORM) return 0;
    ResbufChain references(chain);
    // The chain runs innermost first: the last is the outermost reference.
    const resbuf* outermost = nullptr;
    const resbuf* inside = nullptr;
    // A chain A, B, C ends with outermost = C and inside = B, the reference nested directly within
    // C.
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) inside = outermost, outermost = rb;
    if (!outermost || outermost->resval.rlname[0] != chosen[0] ||
        outermost->resval.rlname[1] != chosen[1])
      continue;
    // With no nested reference the entity itself is the answer; otherwise the nested reference is,
    // since that is what the outer block directly holds.
    const ads_name& answer = inside ? inside->resval.rlname : entity;
    picked[0] = answer[0];
    picked[1] = answer[1];
    return 1;
  }
}

}  // namespace building
