// AcDbSortentsTable: the draw order of one block's entities, kept in the block record's extension
// dictionary under "ACAD_SORTENTS". Each listed entity draws at the place of its sort handle,
// every other one at the place of its own handle; a later place draws on top.
#pragma once

#include <map>

#include "host/db/handle.h"
#include "host/db/object.h"

class AcDbBlockTableRecord;

#define ACDB_SORTENTS_KEY L"ACAD_SORTENTS"

class AcDbSortentsTable : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSortentsTable);

  // The block whose entities are ordered.
  AcDbObjectId blockId() const { return readField(block_); }
  Acad::ErrorStatus setBlockId(AcDbObjectId block) { return writeField(block_, block); }

  // The live entities of the block in draw order, the first drawn first.
  Acad::ErrorStatus getFullDrawOrder(AcDbObjectIdArray& ids) const;
  // The handle an entity draws by: its sort handle, else its own.
  AcDbHandle sortHandleOf(AcDbObjectId entity) const;
  // Whether the first entity is drawn before (under) the second.
  Acad::ErrorStatus firstEntityIsDrawnBeforeSecond(AcDbObjectId first, AcDbObjectId second,
                                                   bool& result) const;

  // The entities go on top of, or under, all others, or just above or below the target; among
  // themselves they keep their order. eInvalidInput for an id that is none of the block's live
  // entities, or a target among the ids.
  Acad::ErrorStatus moveToTop(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus moveToBottom(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus moveAbove(const AcDbObjectIdArray& ids, AcDbObjectId target);
  Acad::ErrorStatus moveBelow(const AcDbObjectIdArray& ids, AcDbObjectId target);
  // The whole order at once: every live entity of the block, each once, the first drawn first;
  // eInvalidInput otherwise.
  Acad::ErrorStatus setAbsoluteDrawOrder(const AcDbObjectIdArray& ids);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Puts the ids where `at` places them in the order without them, then files the new order.
  template <class Place>
  Acad::ErrorStatus move(const AcDbObjectIdArray& ids, AcDbObjectId target, Place at);
  // Gives the entities of the order the handles of the same entities sorted: the i-th entity
  // draws by the i-th smallest handle.
  void setOrder(const AcDbObjectIdArray& order);

  AcDbObjectId block_;
  std::map<AcDbObjectId, AcDbHandle> sortHandles_;  // only entities not at their own place
};

// The block's sort table opened; with createIfNecessary a missing one is made (the block open
// for write). eKeyNotFound when it has none.
Acad::ErrorStatus acdbGetSortentsTable(AcDbBlockTableRecord* block, AcDbSortentsTable*& table,
                                       AcDb::OpenMode mode, bool createIfNecessary = false);
// The live entities of the block in draw order: its table's order, else its own.
void pxaDrawOrderOf(const AcDbBlockTableRecord* block, AcDbObjectIdArray& ids);
// Whether the block has a sort table (without one, its entities draw in their own order).
bool pxaHasDrawOrderTable(const AcDbBlockTableRecord* block);

// The handles the entities of one block draw by, for comparing them: a larger one draws on top.
class PxaDrawOrderKeys {
 public:
  // Opens the block's table for read while the keys live (without one, each entity's own handle).
  explicit PxaDrawOrderKeys(AcDbObjectId block);
  ~PxaDrawOrderKeys();
  PxaDrawOrderKeys(const PxaDrawOrderKeys&) = delete;
  PxaDrawOrderKeys& operator=(const PxaDrawOrderKeys&) = delete;
  AcDbHandle of(AcDbObjectId entity) const {
    return table_ ? table_->sortHandleOf(entity) : entity.handle();
  }

 private:
  AcDbSortentsTable* table_ = nullptr;
};
