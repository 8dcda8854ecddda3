// DXF filing of block references (INSERT): the block by name, position, scales, rotation.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dxf_fields.h"
#include "host/db/objectiterator.h"
#include "host/rx/rxclass.h"

namespace {

// The block of that name; a block not defined yet (DXF may define it after its first use) is
// added empty, to be filled when its definition is read.
Acad::ErrorStatus blockNamed(AcDbDatabase* db, const wchar_t* name, AcDbObjectId& id) {
  if (!db) return Acad::eNoDatabase;
  id = dxfRecordNamed<AcDbBlockTable>(db, name);
  if (!id.isNull()) {
    if (id == db->modelSpaceId() || id == db->paperSpaceId()) return Acad::eInvalidInput;
    return Acad::eOk;
  }
  AcDbBlockTable* blocks = nullptr;
  if (Acad::ErrorStatus es = db->getBlockTable(blocks, AcDb::kForWrite); es != Acad::eOk) return es;
  auto* block = new AcDbBlockTableRecord;
  Acad::ErrorStatus es = block->setName(name);
  if (es == Acad::eOk) es = blocks->add(id, block);
  if (es == Acad::eOk)
    block->close();
  else
    delete block;
  blocks->close();
  return es;
}

// The subclass marker of a class derived from the block reference, whose groups follow it.
bool isDerivedMarker(const AcDbBlockReference& reference, const resbuf& group) {
  const AcRxClass* cls = reference.isA();
  return cls != AcDbBlockReference::desc() && group.resval.rstring &&
         acdbNamesEqual(group.resval.rstring, cls->name());
}

}  // namespace

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcGeScale3d scale = scale_;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 2: {
        AcDbObjectId block;
        const Acad::ErrorStatus es = blockNamed(filer->database(), dxfTextOf(group), block);
        block_ = block;
        return es;
      }
      case 10: return setPosition(acdbDxfPoint(group));
      case 41: scale.sx = group.resval.rreal; return Acad::eOk;
      case 42: scale.sy = group.resval.rreal; return Acad::eOk;
      case 43: scale.sz = group.resval.rreal; return Acad::eOk;
      case 50: return setRotation(acdbDxfRadians(group.resval.rreal));
      case 210: return setNormal(acdbDxfVector(group));
      case AcDb::kDxfSubclass:
        if (isDerivedMarker(*this, group)) {
          // The derived class's groups follow: they are its to read.
          filer->pushBackItem();
          return Acad::eEndOfObject;
        }
        return Acad::eOk;
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
  if (es == Acad::eEndOfObject) es = Acad::eOk;
  if (es == Acad::eOk) es = setScaleFactors(scale);
  if (es == Acad::eOk && block_.isNull()) es = Acad::eNullObjectId;
  return es;
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbBlockReference");
  // The attributes follow the reference, ended by SEQEND.
  std::unique_ptr<AcDbObjectIterator> attributes(attributeIterator());
  if (attributes && !attributes->done()) filer->writeInt16(66, 1);
  filer->writeItem(2, acdbSymbolName(block_).c_str());
  filer->writePoint3d(10, position_);
  if (scale_.sx != 1.0) filer->writeDouble(41, scale_.sx);
  if (scale_.sy != 1.0) filer->writeDouble(42, scale_.sy);
  if (scale_.sz != 1.0) filer->writeDouble(43, scale_.sz);
  if (rotation_ != 0) filer->writeDouble(50, acdbDxfDegrees(rotation_));
  if (dxfIsTilted(storedNormal())) filer->writeVector3d(210, storedNormal());
  return filer->filerStatus();
}
