// Draw order inside a block for one block reference: a filter on the reference lists the
// entities brought to the front and sent to the back, an index on the block hands out an
// iterator that yields the block's entities in that order.
#pragma once

#include "host/db/adesk.h"
#include "host/db/index_filter.h"
#include "plandb/helpers/export.h"

// The filter: ids of the block's entities to draw last (top) and first (bottom), each list in
// the order of the moves.
class PLANDB_API AcdbPxaBlkOrdFlt : public AcDbFilter {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaBlkOrdFlt);
  static constexpr Adesk::Int16 kClassVersion = 401;

  AcdbPxaBlkOrdFlt();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Nothing of its own but its whole record.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  AcRxClass* indexClass() const override;

  const AcDbObjectIdArray& sentToTop() const;
  const AcDbObjectIdArray& sentToBottom() const;
  // Takes the id out of both lists and appends it to the top (or bottom) list.
  Acad::ErrorStatus moveToTop(const AcDbObjectId& id);
  Acad::ErrorStatus moveToBottom(const AcDbObjectId& id);

 private:
  Acad::ErrorStatus moveTo(AcDbObjectIdArray& list, const AcDbObjectId& id);

  AcDbObjectIdArray top_;
  AcDbObjectIdArray bottom_;
};

// The index: keeps nothing; each traversal orders the block afresh.
class PLANDB_API AcdbPxaBlkOrdInd : public AcDbIndex {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaBlkOrdInd);
  static constexpr Adesk::Int16 kClassVersion = 401;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Nothing of its own but its whole record.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // An iterator for a draw-order filter (the caller deletes it); null for any other filter.
  AcDbFilteredBlockIterator* newIterator(const AcDbFilter* filter) const override;
  Acad::ErrorStatus rebuildFull() override;
  Acad::ErrorStatus rebuildModified() override;
};

// One traversal: the bottom entries (last sent back first), the rest in block order, then the
// top entries (last brought forward last).
class PLANDB_API AcdbPxaBlkOrdItr : public AcDbFilteredBlockIterator {
 public:
  // The filter is borrowed and must stay open while the iterator lives.
  AcdbPxaBlkOrdItr(const AcdbPxaBlkOrdFlt* filter, AcDbObjectId block);

  // Orders the ids afresh (a second start gives the same order).
  Acad::ErrorStatus start() override;
  AcDbObjectId next() override;
  AcDbObjectId id() const override;
  // eKeyNotFound when the id is not among the ordered ones.
  Acad::ErrorStatus seek(AcDbObjectId id) override;
  double estimatedHitFraction() const override { return 1.0; }
  Acad::ErrorStatus accepts(AcDbObjectId, bool&) const override { return Acad::eNotApplicable; }
  // From now on the ids to order are those given by addToBuffer, not the block's.
  bool buffersForComposition() override;
  Acad::ErrorStatus addToBuffer(AcDbObjectId id) override;

 private:
  const AcdbPxaBlkOrdFlt* filter_;
  AcDbObjectId block_;
  AcDbObjectIdArray ordered_;
  AcDbObjectIdArray buffer_;
  bool readBlock_ = true;
  int position_ = 0;
};
