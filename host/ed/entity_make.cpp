// Making entities from definition lists, block definitions and sequences included.
#include <memory>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/current_drawing.h"
#include "host/db/dimension.h"
#include "host/db/filer/resbuf_list_filer.h"
#include "host/db/opened.h"
#include "host/db/polyline_dxf.h"
#include "host/db/vertexlist.h"
#include "host/ed/entity_list_parts.h"
#include "host/ed/entity_lists.h"
#include "host/ed/prompts.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"

namespace {

// What a run of entmake calls has begun and not yet ended: a block definition and its entities,
// a polyline or block reference waiting for its vertices or attributes.
struct Making {
  // The drawing the run belongs to. When the current drawing is another one, acdbEntMake drops all
  // that is pending first, so a run never spans two drawings.
  AcDbDatabase* db = nullptr;
  // Held outside the drawing until ENDBLK. While it is set, place() collects entities in
  // blockEntities instead of appending them to the current space.
  std::unique_ptr<AcDbBlockTableRecord> block;
  std::vector<std::unique_ptr<AcDbEntity>> blockEntities;
  // Set from a waiting POLYLINE or INSERT until its SEQEND; in between, lists other than members
  // and SEQEND are rejected.
  std::unique_ptr<AcDbEntity> sequence;
  int sequenceFlags = 0;  // the polyline's 70

  void dropSequence() {
    sequence.reset();
    sequenceFlags = 0;
  }
  void dropAll() {
    dropSequence();
    block.reset();
    blockEntities.clear();
  }
};

Making gMaking;

// One refused list throws away the whole run: the pending block, its entities and the open
// sequence are deleted together.
int reject() {
  gMaking.dropAll();
  return RTREJ;
}

// The first group with the code wins, and 0 stands for a missing one, so a list without 70 reads
// as one with all flags clear. Ask only for codes that hold integers, since resval.rint is read
// unchecked.
int flagsOf(const resbuf* fields, int code = 70) {
  for (const resbuf* rb = fields; rb; rb = rb->rbnext)
    if (rb->restype == code) return rb->resval.rint;
  return 0;
}

// A new object of the list's kind.
std::unique_ptr<AcDbObject> newObjectOf(const PxaListParts& parts) {
  // Several classes share the DXF names POLYLINE and DIMENSION, so for these the flags in 70
  // choose the class.
  AcRxClass* cls = rxEqualNoCase(parts.kind, L"POLYLINE")
                       ? acdbPolylineClassOfDxfFlags(flagsOf(parts.fields.get()))
                   : rxEqualNoCase(parts.kind, L"DIMENSION")
                       ? acdbDimensionClassOfDxfFlags(flagsOf(parts.fields.get()))
                       : acrxFindClassByDxfName(parts.kind.c_str());
  std::unique_ptr<AcRxObject> made(cls ? cls->create() : nullptr);
  auto* object = AcDbObject::cast(made.get());
  // On this return `made` still owns the object and deletes it; ownership moves only once both
  // checks have passed.
  if (!object || object->isAProxy()) return nullptr;
  made.release();
  return std::unique_ptr<AcDbObject>(object);
}

// Reads the list into the object: its groups, then its extended data.
bool fill(AcDbDatabase* db, AcDbObject* object, const PxaListParts& parts) {
  // Checked before any group is read, so an unregistered application refuses the list while the
  // object is still untouched.
  if (!pxaAppsRegistered(db, parts.xdata.get())) return false;
  ResbufListReader groups(db, parts.fields.get());
  if (object->dxfInFields(&groups) != Acad::eOk) return false;
  return !parts.xdata || object->setXData(parts.xdata.get()) == Acad::eOk;
}

// Puts a finished entity where the run puts it: into the block being defined, or the current
// space.
int place(AcDbDatabase* db, std::unique_ptr<AcDbEntity> entity) {
  if (gMaking.block) {
    gMaking.blockEntities.push_back(std::move(entity));
    return RTNORM;
  }
  Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForWrite);
  // The space owns the entity only after a successful append, so release() waits for it; on
  // failure the unique_ptr deletes the entity.
  if (!space || space->appendAcDbEntity(entity.get()) != Acad::eOk) return reject();
  entity.release()->close();
  return RTNORM;
}

int beginBlock(AcDbDatabase* db, const PxaListParts& parts) {
  // Definitions do not nest, and a block cannot start inside an open sequence.
  if (gMaking.block || gMaking.sequence) return reject();
  auto block = std::make_unique<AcDbBlockTableRecord>();
  // Only the lowest bit counts: 70 = 3 gives 3 & 1 = 1, an anonymous block, whose group 2 is then
  // ignored in favour of "*U".
  const bool anonymous = flagsOf(parts.fields.get()) & 1;
  std::wstring name = anonymous ? L"*U" : L"";
  for (const resbuf* rb = parts.fields.get(); rb; rb = rb->rbnext) {
    if (rb->restype == 2 && !anonymous && rb->resval.rstring) name = rb->resval.rstring;
    if (rb->restype == 10)
      block->setOrigin(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
  }
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  // A named block that already exists is refused now, before entities are collected for it. "*U"
  // skips that test because it is not yet the final name.
  if (!table || name.empty() || block->setName(name.c_str()) != Acad::eOk ||
      (!anonymous && table->has(name.c_str())))
    return reject();
  gMaking.block = std::move(block);
  return RTNORM;
}

int endBlock(AcDbDatabase* db) {
  if (!gMaking.block || gMaking.sequence) return reject();
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
  AcDbObjectId blockId;
  // The record has to be in the table before entities are appended to it below, so that they join
  // a block that belongs to the drawing.
  if (!table || table->add(blockId, gMaking.block.get()) != Acad::eOk) return reject();
  // After the add the drawing owns the record, so the unique_ptr must let go of it without
  // deleting it.
  Opened<AcDbBlockTableRecord> block(gMaking.block.release());
  table.close();
  for (std::unique_ptr<AcDbEntity>& entity : gMaking.blockEntities)
    if (block->appendAcDbEntity(entity.get()) == Acad::eOk) entity.release()->close();
  // Deletes the entities the block did not take; those it took were released above and are null
  // here.
  gMaking.blockEntities.clear();
  // Read back from the record after the add, since beginBlock set no more than "*U" for an
  // anonymous block.
  const std::wstring name = block->nameRef();
  const bool anonymous = block->isAnonymous();
  block.close();
  if (!anonymous) return RTNORM;
  pxaSetInputText(name);
  return RTKWORD;
}

// A vertex or attribute joins the polyline or reference that waits for it.
int addMember(AcDbDatabase* db, const PxaListParts& parts) {
  auto* reference = AcDbBlockReference::cast(gMaking.sequence.get());
  const bool vertex = rxEqualNoCase(parts.kind, L"VERTEX");
  // A vertex needs a waiting polyline and an attribute a waiting block reference; the comparison
  // is true for both mismatches.
  if (!gMaking.sequence || (reference != nullptr) == vertex) return reject();
  std::unique_ptr<AcDbObject> member;
  if (vertex) {
    // The vertex class depends on the flags of the polyline as well as its own, which is why
    // sequenceFlags is kept.
    AcRxClass* cls = acdbVertexClassOfDxfFlags(gMaking.sequenceFlags, flagsOf(parts.fields.get()));
    std::unique_ptr<AcRxObject> made(cls ? cls->create() : nullptr);
    if (AcDbObject::cast(made.get())) member.reset(static_cast<AcDbObject*>(made.release()));
  } else {
    member = newObjectOf(parts);
  }
  if (!member || !fill(db, member.get(), parts)) return reject();
  auto* asVertex = AcDbVertex::cast(member.get());
  auto* asAttribute = AcDbAttribute::cast(member.get());
  Acad::ErrorStatus es = vertex && asVertex ? acdbAppendDxfVertex(gMaking.sequence.get(), asVertex)
                         : asAttribute      ? reference->appendAttribute(asAttribute)
                                            : Acad::eWrongObjectType;
  if (es != Acad::eOk) return reject();
  // The polyline or reference holds the member from here on, so it must not be deleted with this
  // pointer.
  member.release();
  return RTNORM;
}

int endSequence(AcDbDatabase* db) {
  if (!gMaking.sequence) return reject();
  // Moved out first, so that dropSequence() clears only the flags and place() may still put the
  // entity into a block being defined.
  std::unique_ptr<AcDbEntity> entity = std::move(gMaking.sequence);
  gMaking.dropSequence();
  return place(db, std::move(entity));
}

int makeEntity(AcDbDatabase* db, const PxaListParts& parts) {
  if (gMaking.sequence) return reject();
  std::unique_ptr<AcDbObject> made = newObjectOf(parts);
  if (!AcDbEntity::cast(made.get()) || !fill(db, made.get(), parts)) return reject();
  std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(made.release()));
  // A polyline waits for its vertices in any case, an INSERT only when group 66 is present and not
  // 0.
  const bool waits = rxEqualNoCase(parts.kind, L"POLYLINE") ||
                     (rxEqualNoCase(parts.kind, L"INSERT") && flagsOf(parts.fields.get(), 66));
  if (!waits) return place(db, std::move(entity));
  gMaking.sequenceFlags = flagsOf(parts.fields.get());
  gMaking.sequence = std::move(entity);
  return RTNORM;
}

}  // namespace

// Dispatches on the kind in group 0. The calls depend on each other through gMaking: BLOCK, its
// entities, ENDBLK; or POLYLINE or INSERT, its members, SEQEND, which may itself lie within a
// block.
int acdbEntMake(const resbuf* ent) {
  AcDbDatabase* db = pxaCurrentDrawing();
  if (!db) return RTERROR;
  if (gMaking.db != db) {
    gMaking.dropAll();
    gMaking.db = db;
  }
  PxaListParts parts(ent);
  if (!parts.ok || parts.kind.empty()) return reject();
  if (rxEqualNoCase(parts.kind, L"BLOCK")) return beginBlock(db, parts);
  if (rxEqualNoCase(parts.kind, L"ENDBLK")) return endBlock(db);
  if (rxEqualNoCase(parts.kind, L"SEQEND")) return endSequence(db);
  if (rxEqualNoCase(parts.kind, L"VERTEX") || rxEqualNoCase(parts.kind, L"ATTRIB"))
    return addMember(db, parts);
  return makeEntity(db, parts);
}
