// Filters on block references and indexes on block table records: the host draws a block
// reference through its filters, each served by an index of the block that hands out an
// iterator over the block's entities.
#pragma once

#include "host/db/dbdate.h"
#include "host/db/object.h"

class AcDbBlockReference;
class AcDbBlockTableRecord;
class AcDbFilteredBlockIterator;

// A filter attached to a block reference.
class AcDbFilter : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbFilter);
  // The class of the index that serves this filter.
  virtual AcRxClass* indexClass() const = 0;
};

// An index attached to a block table record.
class AcDbIndex : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbIndex);
  // A new iterator over the indexed block through the filter (the caller deletes it), or null
  // when this index cannot serve that filter.
  virtual AcDbFilteredBlockIterator* newIterator(const AcDbFilter* filter) const = 0;
  // Rebuilds the index from the whole block, or after some of its entities changed.
  virtual Acad::ErrorStatus rebuildFull() = 0;
  virtual Acad::ErrorStatus rebuildModified() = 0;
  // The block table record the index is attached to; null when it is attached to none.
  AcDbObjectId objectBeingIndexedId() const;
  // When the index was last brought up to date, in universal time; kept while the drawing is open.
  AcDbDate lastUpdatedAtU() const;
  void setLastUpdatedAtU(const AcDbDate& time);

 private:
  AcDbDate lastUpdated_;
};

// One traversal of a block's entities through a filter.
class AcDbFilteredBlockIterator {
 public:
  virtual ~AcDbFilteredBlockIterator() = default;
  virtual Acad::ErrorStatus start() = 0;
  // The id at the current position (null past the end), then moves on.
  virtual AcDbObjectId next() = 0;
  virtual AcDbObjectId id() const = 0;
  virtual Acad::ErrorStatus seek(AcDbObjectId id) = 0;
  // The share of the block's entities that pass, from 0 to 1.
  virtual double estimatedHitFraction() const = 0;
  // Whether one id passes; eNotApplicable when the iterator cannot tell an id alone.
  virtual Acad::ErrorStatus accepts(AcDbObjectId id, bool& passes) const = 0;
  // True when the iterator takes the output of the filter before it through addToBuffer in
  // place of reading the block.
  virtual bool buffersForComposition() { return false; }
  virtual Acad::ErrorStatus addToBuffer(AcDbObjectId) { return Acad::eNotApplicable; }
};

// Filters live in the "ACAD_FILTER" dictionary of a block reference's extension dictionary,
// indexes in the "ACAD_INDEX" dictionary of a block table record's, each under its class name.
namespace AcDbIndexFilterManager {
// Files the filter on the reference (open for write when it has no extension dictionary yet),
// replacing one of the same class. On eOk the filter belongs to the database and is still open.
Acad::ErrorStatus addFilter(AcDbBlockReference* reference, AcDbFilter* filter);
// Takes the filter of that class off the reference and erases it.
Acad::ErrorStatus removeFilter(AcDbBlockReference* reference, const AcRxClass* filterClass);
// Opens the reference's filter of that class; eKeyNotFound when it has none.
Acad::ErrorStatus getFilter(const AcDbBlockReference* reference, const AcRxClass* filterClass,
                            AcDb::OpenMode mode, AcDbFilter*& filter);
int numFilters(const AcDbBlockReference* reference);

// The same for indexes on a block table record.
Acad::ErrorStatus addIndex(AcDbBlockTableRecord* block, AcDbIndex* index);
Acad::ErrorStatus removeIndex(AcDbBlockTableRecord* block, const AcRxClass* indexClass);
Acad::ErrorStatus getIndex(const AcDbBlockTableRecord* block, const AcRxClass* indexClass,
                           AcDb::OpenMode mode, AcDbIndex*& index);
int numIndexes(const AcDbBlockTableRecord* block);

// Rebuilds every index of every block of the database.
Acad::ErrorStatus updateIndexes(AcDbDatabase* database);

// The block's entities in the order the reference's filters give: each filter's index makes an
// iterator; a later one takes the earlier result through its buffer, or is passed over when it
// takes none. False (ids untouched) when no filter has an iterator.
bool filteredBlockIds(const AcDbBlockReference* reference, AcDbObjectIdArray& ids);
}  // namespace AcDbIndexFilterManager
