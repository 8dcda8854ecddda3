// The block table and its records: model space, paper space and block definitions, each
// owning its entities in order and keeping a spatial index of them.
#pragma once

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/db/symboltable.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

class AcDbBlockTableRecordIterator;
class AcDbReferenceIndex;
class AcDbSpatialIndex;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbBlockTableRecord);
  AcDbBlockTableRecord();
  ~AcDbBlockTableRecord() override;

  // Adds a new entity to the database and to this block; the entity stays open for write.
  // The block must be in a database and open for write; entities without a layer or linetype
  // take the database's current ones.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  // A new iterator over the entities in order; the caller deletes it.
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // The entity ids in order (erased ones included).
  const std::vector<AcDbObjectId>& entityIds() const { return entities_; }

  AcGePoint3d origin() const { return readField(origin_); }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& p) { return writeField(origin_, p); }
  std::wstring comments() const { return readField(comments_); }
  Acad::ErrorStatus setComments(const wchar_t* text) {
    return writeField(comments_, std::wstring(text ? text : L""));
  }
  // Model space or a paper space.
  bool isLayout() const;
  // The layout whose space this block is; null for other blocks.
  AcDbObjectId getLayoutId() const;
  // A name starting with '*' (anonymous blocks and the spaces).
  bool isAnonymous() const;
  bool hasAttributeDefinitions() const;

  // Ids of the live entities whose extents overlap the window (x and y), without scanning
  // every entity; references follow changes of their blocks' content first. Entities without
  // extents are always included.
  Acad::ErrorStatus entitiesInWindow(const AcGePoint2d& lower, const AcGePoint2d& upper,
                                     AcDbObjectIdArray& ids) const;
  // Whether every entity lies inside the window (x and y): then entitiesInWindow would find them
  // all. Entities erased since the index was made may still count: false then tells nothing.
  bool windowHoldsAll(const AcGePoint2d& lower, const AcGePoint2d& upper) const;
  // The share (0 to 1) of the box around every entity that the window covers (x by y): near 1,
  // walking every entity costs less than finding those in the window and ordering them.
  double windowShare(const AcGePoint2d& lower, const AcGePoint2d& upper) const;
  // Ids of the live entities that may lie outermost each way (x and y): the extents of these are
  // those of every entity with extents, found without opening them all.
  Acad::ErrorStatus outermostEntities(std::vector<AcDbObjectId>& ids) const;
  // The box (x and y, rounded outwards) the index keeps of an entity of the block; false for an
  // entity without extents or of another block.
  bool indexedExtents(const AcDbEntity* entity, AcDbExtents& box) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  friend class AcDbDatabase;
  friend class AcDbReferenceIndex;
  // Index upkeep called by the database when an object changed, was erased or came back.
  static void followObject(AcDbObject* object, bool present);
  // Index upkeep when an entity of this block changes; a block's references follow it later.
  void indexEntity(AcDbEntity* entity, bool present);
  // Enters an entity at its extents (a reference also into the reference index).
  void placeEntity(AcDbEntity* entity);
  void rebuildIndex();
  // Read enabled, with references up to date with their blocks' content.
  Acad::ErrorStatus readyForQueries() const;

  std::vector<AcDbObjectId> entities_;
  AcGePoint3d origin_;
  std::wstring comments_;
  std::unique_ptr<AcDbSpatialIndex> index_;
};

class AcDbBlockTableRecordIterator {
 public:
  explicit AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                              bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

 private:
  void skipErased(bool forward);
  std::vector<AcDbObjectId> ids_;
  long pos_ = 0;
};

class AcDbBlockTable : public AcDbSymbolTableOf<AcDbBlockTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbBlockTable);
  AcDbBlockTable();
  ~AcDbBlockTable() override;

 private:
  friend AcDbReferenceIndex* acdbReferenceIndexOf(const AcDbDatabase* db);
  std::unique_ptr<AcDbReferenceIndex> references_;  // kept in memory only
};
typedef AcDbBlockTable::Iterator AcDbBlockTableIterator;
