/*
 * Keeps a draw order for a block's entities and plays it back. The filter stores two id lists,
 * which moveToTop and moveToBottom change and the filing methods save. The index stores no order;
 * its newIterator pairs the filter with the indexed block. The iterator does the sorting in
 * start(), which must run before next(), id() or seek() have anything to work on. Its ids come
 * from the block or, for composition, from the caller.
 */
#include "plandb/helpers/block_order.h"

#include "host/db/blocktable.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/filing/dxf_record.h"
#include "plandb/helpers/filing/record_items.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaBlkOrdFlt)
PXA_RX_DEFINE_DESC(AcdbPxaBlkOrdInd)

namespace {

using plandb::filing::kNewerVersion;
constexpr int kListGrowth = 8;

// Reads the class version behind the base object's fields: eOk, or the status to answer.
Acad::ErrorStatus readClassVersion(AcDbDwgFiler* filer, Adesk::Int16 current) {
  // The filer status is checked before the version is compared, since a failed read leaves no
  // version to judge. Equal and older versions pass.
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return version > current ? kNewerVersion : Acad::eOk;
}

// The count goes first because readIds relies on it to know where the list ends. Soft pointers
// refer to the entities without owning them.
void writeIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(ids.length()));
  for (const AcDbObjectId& id : ids) filer->writeSoftPointerId(id);
}

// Reads a counted list of soft pointers, leaving out null ones; stops at a filer failure.
void readIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  const Adesk::UInt32 count = plandb::filing::readCount(filer);
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    // A null id is dropped but still counts as read, so the list may end up shorter than its count
    // while the next list starts at the right place.
    AcDbSoftPointerId id;
    filer->readSoftPointerId(&id);
    if (!id.isNull()) ids.append(id);
  }
}

}  // namespace

// --- filter ---

AcdbPxaBlkOrdFlt::AcdbPxaBlkOrdFlt() : top_(kListGrowth), bottom_(kListGrowth) {}

AcRxClass* AcdbPxaBlkOrdFlt::indexClass() const { return AcdbPxaBlkOrdInd::desc(); }

const AcDbObjectIdArray& AcdbPxaBlkOrdFlt::sentToTop() const {
  assertReadEnabled();
  return top_;
}

const AcDbObjectIdArray& AcdbPxaBlkOrdFlt::sentToBottom() const {
  assertReadEnabled();
  return bottom_;
}

Acad::ErrorStatus AcdbPxaBlkOrdFlt::moveToTop(const AcDbObjectId& id) { return moveTo(top_, id); }

Acad::ErrorStatus AcdbPxaBlkOrdFlt::moveToBottom(const AcDbObjectId& id) {
  return moveTo(bottom_, id);
}

// Taking the id out of both lists first keeps it from being both on top and at the bottom. It also
// makes a repeated move count as the latest: with A, B on top, moving A again gives B, A.
Acad::ErrorStatus AcdbPxaBlkOrdFlt::moveTo(AcDbObjectIdArray& list, const AcDbObjectId& id) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  top_.remove(id);
  bottom_.remove(id);
  list.append(id);
  return Acad::eOk;
}

// The order of version, top list, bottom list is the stored format; dwgInFields must read it in
// the same order.
Acad::ErrorStatus AcdbPxaBlkOrdFlt::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbFilter::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kClassVersion);
  writeIds(filer, top_);
  writeIds(filer, bottom_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaBlkOrdFlt::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = AcDbFilter::dwgInFields(filer); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = readClassVersion(filer, kClassVersion); es != Acad::eOk) return es;
  // The lists are cleared because readIds appends, and only now, so that a record refused for its
  // version leaves them as they were.
  top_.removeAll();
  bottom_.removeAll();
  readIds(filer, top_);
  readIds(filer, bottom_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaBlkOrdFlt::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbFilter::dxfOutFields(filer); es != Acad::eOk) return es;
  return plandb::filing::writeWholeRecord<AcDbFilter>(filer, *this);
}

Acad::ErrorStatus AcdbPxaBlkOrdFlt::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbFilter::dxfInFields(filer); es != Acad::eOk) return es;
  return plandb::filing::readWholeRecord<AcDbFilter>(filer, *this);
}

// --- index ---

Acad::ErrorStatus AcdbPxaBlkOrdInd::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbIndex::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kClassVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaBlkOrdInd::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = AcDbIndex::dwgInFields(filer); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = readClassVersion(filer, kClassVersion); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus AcdbPxaBlkOrdInd::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbIndex::dxfOutFields(filer); es != Acad::eOk) return es;
  return plandb::filing::writeWholeRecord<AcDbIndex>(filer, *this);
}

Acad::ErrorStatus AcdbPxaBlkOrdInd::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbIndex::dxfInFields(filer); es != Acad::eOk) return es;
  return plandb::filing::readWholeRecord<AcDbIndex>(filer, *this);
}

AcDbFilteredBlockIterator* AcdbPxaBlkOrdInd::newIterator(const AcDbFilter* filter) const {
  const AcdbPxaBlkOrdFlt* order = AcdbPxaBlkOrdFlt::cast(filter);
  if (!order) return nullptr;
  return new AcdbPxaBlkOrdItr(order, objectBeingIndexedId());
}

// No order is stored, so there is nothing to rebuild; changes to the block or filter show at the
// iterator's next start().
Acad::ErrorStatus AcdbPxaBlkOrdInd::rebuildFull() { return assertWriteEnabled(); }

Acad::ErrorStatus AcdbPxaBlkOrdInd::rebuildModified() { return assertWriteEnabled(); }

// --- iterator ---

AcdbPxaBlkOrdItr::AcdbPxaBlkOrdItr(const AcdbPxaBlkOrdFlt* filter, AcDbObjectId block)
    : filter_(filter), block_(block) {}

Acad::ErrorStatus AcdbPxaBlkOrdItr::start() {
  position_ = 0;
  ordered_.removeAll();
  // The block is read anew at each start, so entities added or erased since the last one are taken
  // into account. In composition mode the buffer is left alone, as it holds the caller's ids.
  if (readBlock_) {
    buffer_.removeAll();
    Opened<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
    if (block)
      for (AcDbObjectId id : block->entityIds())
        if (!id.isErased()) buffer_.append(id);
  }
  if (buffer_.isEmpty()) return Acad::eOk;

  // Works on a copy, so that buffer_ is still complete for another start().
  AcDbObjectIdArray rest = buffer_;
  // Moves an id from the rest to the ordered list, so an id already taken is not found again.
  auto take = [&](const AcDbObjectId& id) {
    int at = rest.find(id);
    if (at < 0) return;  // erased, or of another block
    ordered_.append(id);
    rest.removeAt(at);
  };
  const AcDbObjectIdArray& bottom = filter_->sentToBottom();
  // Goes backwards so that the entity sent back last is drawn first. With block A, B, C, D, E,
  // bottom B, D and top A, this gives D, B; A is then added, and C, E go in at position 2: D, B,
  // C, E, A.
  for (int i = bottom.length() - 1; i >= 0; --i) take(bottom[i]);
  const int afterBottom = ordered_.length();
  for (const AcDbObjectId& id : filter_->sentToTop()) take(id);
  // The remainder goes in last because the top ids must have left it first, yet it belongs in
  // front of them.
  for (int i = 0; i < rest.length(); ++i) ordered_.insertAt(afterBottom + i, rest[i]);
  return Acad::eOk;
}

AcDbObjectId AcdbPxaBlkOrdItr::next() {
  if (position_ >= ordered_.length()) return AcDbObjectId::kNull;
  return ordered_[position_++];
}

// Gives the id that next() would return, without advancing; after a call of next() that is already
// the following one.
AcDbObjectId AcdbPxaBlkOrdItr::id() const {
  return position_ < ordered_.length() ? ordered_[position_] : AcDbObjectId::kNull;
}

// Makes next() return the found id itself. When the id is missing, the position stays unchanged.
Acad::ErrorStatus AcdbPxaBlkOrdItr::seek(AcDbObjectId id) {
  int at = ordered_.find(id);
  if (at < 0) return Acad::eKeyNotFound;
  position_ = at;
  return Acad::eOk;
}

// Must come before start(), which otherwise empties the buffer and fills it from the block.
bool AcdbPxaBlkOrdItr::buffersForComposition() {
  readBlock_ = false;
  return true;
}

// An added id shows up only after the next start(), where the ordering is done.
Acad::ErrorStatus AcdbPxaBlkOrdItr::addToBuffer(AcDbObjectId id) {
  buffer_.append(id);
  return Acad::eOk;
}
