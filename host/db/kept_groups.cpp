/*
 * Keeps DXF groups as a chain of resbufs and writes them back in the order read. Object references
 * live outside the chain: a group that names an object holds an index into a vector of ids, and
 * reading, writing and lookup go through that index. The DXF methods turn handles into ids and
 * back, while dwgOut files the chain first and the ids after it, the order dwgIn counts on.
 */
#include "host/db/kept_groups.h"

#include <cmath>
#include <limits>

#include "host/db/database.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/db/handle.h"

namespace {
constexpr Adesk::UInt32 kMostReferences = 1u << 20;  // a count beyond is damage

bool isReference(const resbuf& group) {
  return acutResbufValueKind(group.restype) == ResbufValueKind::Name;
}

// A point read without its z keeps no z: it is written back as it came.
bool isPoint(const resbuf& group) {
  return acutResbufValueKind(group.restype) == ResbufValueKind::Point;
}
bool hasNoZ(const resbuf& group) { return isPoint(group) && std::isnan(group.resval.rpoint[2]); }
}  // namespace

// The cast turns a negative index into a huge one, so one bound check covers both ends: with 3
// references, index 2 is found while 3 and -1 give null.
AcDbObjectId DxfKeptGroups::reference(const resbuf& group) const {
  if (!isReference(group)) return AcDbObjectId::kNull;
  auto at = static_cast<std::size_t>(group.resval.rlname[0]);
  return at < references_.size() ? references_[at] : AcDbObjectId::kNull;
}

// DXF filers hand a reference group its object's handle as text.
Acad::ErrorStatus DxfKeptGroups::read(AcDbDxfFiler* filer,
                                      const std::function<bool(const resbuf&)>& taken) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  references_.clear();
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (taken(group)) return Acad::eOk;
    resbuf* copy = nullptr;
    // A handle of an object further on in the file is read when the reader reads again.
    if (filer->lastHandleNamedNothing() && filer->readsAgainLater()) filer->deferRead();
    if (isReference(group)) {
      AcDbObjectId id;
      if (AcDbDatabase* db = filer->database(); db && group.resval.rstring)
        db->getAcDbObjectId(id, false, AcDbHandle(group.resval.rstring));
      copy = acutNewRb(group.restype);
      if (copy) copy->resval.rlname[0] = static_cast<long>(references_.size());
      // Pushed even when the id is still null, so that the index just given out has its slot.
      references_.push_back(id);
    } else {
      // A point read with fewer than three numbers gets NaN as its z, which hasNoZ later finds so
      // that write files two coordinates.
      copy = acdbCopyResbuf(&group);
      if (copy && isPoint(group) && filer->lastPointDimension() < 3)
        copy->resval.rpoint[2] = std::numeric_limits<double>::quiet_NaN();
    }
    if (!copy) return Acad::eOutOfMemory;
    *tail = copy;
    tail = &copy->rbnext;
    return Acad::eOk;
  });
  // Runs after a failed read too, so the chain built so far gets its owner.
  groups_.reset(head);
  return es;
}

Acad::ErrorStatus DxfKeptGroups::write(AcDbDxfFiler* filer) const {
  for (const resbuf* rb = groups_.get(); rb; rb = rb->rbnext) {
    // Reals as read: the fewest digits that read back the same.
    Acad::ErrorStatus es =
        isReference(*rb) ? filer->writeObjectId(rb->restype, reference(*rb))
        : hasNoZ(*rb) ? filer->writePointGroup(rb->restype, rb->resval.rpoint, 2, kDxfExactPrecision)
                      : filer->writeRealGroup(*rb, kDxfExactPrecision);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus DxfKeptGroups::dwgOut(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = acdbWriteResbufChain(filer, groups_.get()); es != Acad::eOk) return es;
  filer->writeUInt32(static_cast<Adesk::UInt32>(references_.size()));
  for (AcDbObjectId id : references_) filer->writeSoftPointerId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus DxfKeptGroups::dwgIn(AcDbDwgFiler* filer) {
  resbuf* chain = nullptr;
  if (Acad::ErrorStatus es = acdbReadResbufChain(filer, chain); es != Acad::eOk) return es;
  // Owns the chain while the rest is read: an early return frees it and leaves the members as they
  // were.
  ResbufChain read(chain);
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Tested before the vector is sized, so a damaged count cannot ask for a huge block; 1048576
  // itself still passes.
  if (count > kMostReferences) return Acad::eInvalidDwgVersion;
  std::vector<AcDbObjectId> references(count);
  for (AcDbObjectId& id : references) {
    AcDbSoftPointerId soft;
    filer->readSoftPointerId(&soft);
    id = soft;
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  groups_.reset(read.release());
  references_ = std::move(references);
  return Acad::eOk;
}
