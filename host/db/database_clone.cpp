// Objects between databases: deep clones, wblock clones, wblock and insert. A clone is the
// object's record filed out and read into a new object, each id it names translated: objects
// already cloned to their clones, table records to the target's record of that name (brought
// along when the target lacks it), blocks to the target's block of that name (defined from the
// source when missing), an owner's own anonymous block (*D, *T) to none (the clone makes its
// own); anything else to none.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/idmapping.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/rx/rxclass.h"

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  auto found = pairs_.find(pair.key());
  if (found == pairs_.end()) return false;
  pair = found->second;
  return true;
}

namespace {

// Reads a record filed by a copy filer, translating each id it names.
class TranslatingFiler : public AcDbBufferFiler {
 public:
  using Translate = std::function<AcDbObjectId(AcDbObjectId)>;
  TranslatingFiler(const std::vector<unsigned char>& bytes, AcDbDatabase* db, Translate translate)
      : AcDbBufferFiler(bytes.data(), bytes.size(), AcDb::kCopyFiler, db),
        translate_(std::move(translate)) {}

 protected:
  Acad::ErrorStatus getId(AcDbDwgItemType type, AcDbObjectId* id) override {
    if (Acad::ErrorStatus es = AcDbBufferFiler::getId(type, id); es != Acad::eOk) return es;
    *id = translate_(*id);
    return Acad::eOk;
  }

 private:
  Translate translate_;
};

std::wstring nameOf(AcDbObjectId record) {
  std::wstring name;
  Opened<AcDbSymbolTableRecord> r(record, AcDb::kForRead);
  if (r) r->getName(name);
  return name;
}

// A new object of the source's class read from the source's record through `translate`.
Acad::ErrorStatus cloneThroughFiler(const AcDbObject* source, AcDbDatabase* dest,
                                    AcDbObject*& clone,
                                    const TranslatingFiler::Translate& translate) {
  clone = nullptr;
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kCopyFiler, source->database());
  if (Acad::ErrorStatus es = source->dwgOutFields(&out); es != Acad::eOk) return es;
  std::unique_ptr<AcRxObject> made(source->isA()->create());
  auto* object = AcDbObject::cast(made.get());
  if (!object) return Acad::eWrongObjectType;
  TranslatingFiler in(bytes, dest, translate);
  if (Acad::ErrorStatus es = object->dwgInFields(&in); es != Acad::eOk) return es;
  made.release();
  clone = object;
  return Acad::eOk;
}

// One clone operation from a source database into the map's destination.
class Cloner {
 public:
  Cloner(AcDbDatabase* source, AcDbIdMapping& map)
      : source_(source), dest_(map.destDb()), map_(map) {}

  // Clones the entities into the destination block; the first failure (or refusal) is kept.
  Acad::ErrorStatus entities(const AcDbObjectIdArray& ids, AcDbObjectId owner) {
    for (int i = 0; i < ids.length(); ++i) cloneEntity(ids[i], owner, true);
    return failure_;
  }

  // The destination's id for a source id.
  AcDbObjectId translate(AcDbObjectId id) {
    if (id.isNull()) return id;
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    if (map_.compute(pair)) return pair.value();
    if (id.database() != source_ || source_ == dest_)
      return id.database() == dest_ ? id : AcDbObjectId::kNull;
    bool block = false, record = false;
    {
      Opened<AcDbObject> object(id, AcDb::kForRead);
      if (!object) return AcDbObjectId::kNull;
      block = AcDbBlockTableRecord::cast(object.get()) != nullptr;
      record = AcDbSymbolTableRecord::cast(object.get()) != nullptr;
    }
    AcDbObjectId made = block ? blockFor(id) : record ? recordFor(id) : AcDbObjectId::kNull;
    map_.assign(AcDbIdPair(id, made, false));
    return made;
  }

 private:
  Acad::ErrorStatus fail(Acad::ErrorStatus es) {
    if (failure_ == Acad::eOk) failure_ = es;
    return es;
  }

  Acad::ErrorStatus makeClone(const AcDbObject* source, AcDbObject*& clone, bool primary) {
    AcDbObject* owner = nullptr;
    if (map_.deepCloneContext() == AcDb::kDcWblock || map_.deepCloneContext() == AcDb::kDcInsert ||
        map_.deepCloneContext() == AcDb::kDcWblkObjects)
      return source->wblockClone(owner, clone, map_, primary);
    return source->deepClone(owner, clone, map_, primary);
  }

  void cloneEntity(AcDbObjectId id, AcDbObjectId owner, bool primary) {
    if (id.isNull() || id.isErased()) return;
    AcDbObject* clone = nullptr;
    {
      Opened<AcDbEntity> source(id, AcDb::kForRead);
      if (!source) {
        fail(source.status());
        return;
      }
      if (Acad::ErrorStatus es = makeClone(source.get(), clone, primary); es != Acad::eOk) {
        delete clone;
        fail(es);
        return;
      }
      if (!clone) return;  // its class keeps it out
    }
    auto* entity = AcDbEntity::cast(clone);
    Opened<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
    Acad::ErrorStatus es = !entity ? Acad::eWrongObjectType
                           : block ? block->appendAcDbEntity(entity)
                                   : block.status();
    if (es != Acad::eOk) {
      delete clone;
      fail(es);
      return;
    }
    map_.assign(AcDbIdPair(id, entity->objectId(), true, primary));
    entity->close();
  }

  // The destination table that matches the source table owning a record.
  AcDbObjectId destTableOf(AcDbObjectId sourceTable) const {
    using TableId = AcDbObjectId (AcDbDatabase::*)() const;
    static const TableId kTables[] = {
        &AcDbDatabase::layerTableId,     &AcDbDatabase::linetypeTableId,
        &AcDbDatabase::textStyleTableId, &AcDbDatabase::regAppTableId,
        &AcDbDatabase::viewTableId,      &AcDbDatabase::UCSTableId,
        &AcDbDatabase::viewportTableId,  &AcDbDatabase::dimStyleTableId,
    };
    for (TableId table : kTables)
      if ((source_->*table)() == sourceTable) return (dest_->*table)();
    return AcDbObjectId::kNull;
  }

  // The destination's record of the source record's name; a copy of the record when missing
  // (or, with kDrcReplace, the destination's record made like the source's).
  AcDbObjectId recordFor(AcDbObjectId id) {
    std::wstring name = nameOf(id);
    AcDbObjectId sourceTable;
    if (Opened<AcDbObject> record(id, AcDb::kForRead); record) sourceTable = record->ownerId();
    AcDbObjectId existing;
    {
      Opened<AcDbSymbolTable> table(destTableOf(sourceTable), AcDb::kForRead);
      if (!table || name.empty()) return AcDbObjectId::kNull;
      if (table->getAt(name.c_str(), existing) == Acad::eOk) return existing;
    }
    map_.assign(AcDbIdPair(id, AcDbObjectId::kNull, false));  // a record naming itself ends here
    AcDbObject* clone = nullptr;
    {
      Opened<AcDbObject> source(id, AcDb::kForRead);
      if (!source || cloneThroughFiler(source.get(), dest_, clone, [this](AcDbObjectId inner) {
                       return translate(inner);
                     }) != Acad::eOk)
        return AcDbObjectId::kNull;
    }
    auto* record = AcDbSymbolTableRecord::cast(clone);
    Opened<AcDbSymbolTable> again(destTableOf(sourceTable), AcDb::kForWrite);
    AcDbObjectId made;
    if (!record || !again || again->add(made, record) != Acad::eOk) {
      delete clone;
      return AcDbObjectId::kNull;
    }
    record->close();
    return made;
  }

  // The destination's block of the source block's name, defined from the source when missing;
  // the spaces go to the destination's spaces, an owner's anonymous graphics block to none.
  AcDbObjectId blockFor(AcDbObjectId id) {
    if (id == source_->modelSpaceId()) return dest_->modelSpaceId();
    if (id == source_->paperSpaceId()) return dest_->paperSpaceId();
    std::wstring name = nameOf(id);
    if (name.rfind(L"*D", 0) == 0 || name.rfind(L"*T", 0) == 0) return AcDbObjectId::kNull;
    AcDbObjectId block;
    AcGePoint3d origin;
    std::vector<AcDbObjectId> entities;
    {
      Opened<AcDbBlockTableRecord> source(id, AcDb::kForRead);
      if (!source) return block;
      origin = source->origin();
      entities = source->entityIds();
    }
    {
      Opened<AcDbBlockTable> blocks(dest_->blockTableId(), AcDb::kForWrite);
      if (!blocks) return block;
      if (name[0] != L'*' && blocks->getAt(name.c_str(), block) == Acad::eOk) return block;
      auto* record = new AcDbBlockTableRecord;
      std::wstring madeName = name;
      for (int n = 1; madeName[0] == L'*' && blocks->has(madeName.c_str()); ++n)
        madeName = name.substr(0, 2) + std::to_wstring(n);
      if (record->setName(madeName.c_str()) != Acad::eOk ||
          blocks->add(block, record) != Acad::eOk) {
        delete record;
        return AcDbObjectId::kNull;
      }
      record->setOrigin(origin);
      record->close();
    }
    map_.assign(AcDbIdPair(id, block, true));
    for (AcDbObjectId entity : entities) cloneEntity(entity, block, false);
    return block;
  }

  AcDbDatabase* source_;
  AcDbDatabase* dest_;
  AcDbIdMapping& map_;
  Acad::ErrorStatus failure_ = Acad::eOk;
};

Acad::ErrorStatus cloneInto(AcDbDatabase* source, const AcDbObjectIdArray& ids, AcDbObjectId owner,
                            AcDbIdMapping& map, AcDb::DeepCloneType context,
                            AcDb::DuplicateRecordCloning drc) {
  AcDbDatabase* dest = owner.database();
  if (!dest) return Acad::eNullObjectId;
  map.begin(source, dest, context, drc);
  Cloner cloner(source, map);
  return cloner.entities(ids, owner);
}

// The live entities of a block.
AcDbObjectIdArray entitiesOf(AcDbObjectId blockId) {
  AcDbObjectIdArray ids;
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  if (block)
    for (AcDbObjectId id : block->entityIds())
      if (!id.isErased()) ids.append(id);
  return ids;
}

}  // namespace

Acad::ErrorStatus AcDbObject::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping& map,
                                           Adesk::Boolean) const {
  AcDbDatabase* dest = map.destDb() ? map.destDb() : database();
  Acad::ErrorStatus es = cloneThroughFiler(this, dest, clone, [&map](AcDbObjectId id) {
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    return map.compute(pair) ? pair.value() : id;
  });
  if (clone) clone->forgetCopiedLinks();
  return es;
}

Acad::ErrorStatus AcDbObject::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping& map,
                                             Adesk::Boolean) const {
  AcDbDatabase* dest = map.destDb();
  if (!dest) return Acad::eNoDatabase;
  Cloner cloner(database(), map);
  Acad::ErrorStatus es = cloneThroughFiler(
      this, dest, clone, [&cloner](AcDbObjectId id) { return cloner.translate(id); });
  if (clone) clone->forgetCopiedLinks();
  return es;
}

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                                 AcDbIdMapping& map, bool) {
  if (owner.database() != this) return Acad::eWrongDatabase;
  return cloneInto(this, ids, owner, map, AcDb::kDcCopy, AcDb::kDrcNotApplicable);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                                   AcDbIdMapping& map,
                                                   AcDb::DuplicateRecordCloning drc, bool) {
  return cloneInto(this, ids, owner, map, AcDb::kDcWblkObjects, drc);
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids,
                                       const AcGePoint3d& base) {
  output = nullptr;
  auto made = std::make_unique<AcDbDatabase>(true, true);
  AcDbIdMapping map;
  if (Acad::ErrorStatus es =
          cloneInto(this, ids, made->modelSpaceId(), map, AcDb::kDcWblock, AcDb::kDrcIgnore);
      es != Acad::eOk)
    return es;
  made->setInsbase(base);
  output = made.release();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, AcDbObjectId blockId) {
  AcGePoint3d origin;
  {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (!block) return block.status();
    origin = block->origin();
  }
  return wblock(output, entitiesOf(blockId), origin);
}

namespace {

// Whether the entity's class gives no wblock copy of it, asked with a copy into a scratch drawing.
bool refusesCopy(const AcDbEntity* entity, AcDbIdMapping& probe) {
  AcDbObject* clone = nullptr;
  const Acad::ErrorStatus es = entity->wblockClone(nullptr, clone, probe, true);
  if (clone && clone->objectId().isNull()) delete clone;
  return es == Acad::eOk && !clone;
}

// Of the live objects, the ones no copy takes: each entity whose class refuses a wblock copy, and
// all that it owns.
std::vector<AcDbStub*> keptFromCopies(AcDbDatabase* db, const std::vector<AcDbStub*>& live) {
  AcDbDatabase scratch(true, true);
  AcDbIdMapping probe;
  probe.begin(db, &scratch, AcDb::kDcWblock, AcDb::kDrcIgnore);
  std::unordered_map<const AcDbStub*, bool> kept;
  for (AcDbStub* stub : live) {
    if (!AcDbEntity::cast(stub->object)) continue;
    Opened<AcDbEntity> entity(AcDbObjectId(stub), AcDb::kForRead);
    if (entity && refusesCopy(entity.get(), probe)) kept[stub] = true;
  }
  if (kept.empty()) return {};
  // Up the owners to the first one whose answer is known.
  std::function<bool(AcDbStub*)> isKept = [&](AcDbStub* stub) {
    if (auto known = kept.find(stub); known != kept.end()) return known->second;
    kept[stub] = false;  // a loop of owners ends here
    AcDbObjectId owner = stub->object ? stub->object->ownerId() : AcDbObjectId::kNull;
    const bool inside = !owner.isNull() && owner.database() == db && isKept(owner.stub());
    return kept[stub] = inside;
  };
  std::vector<AcDbStub*> out;
  for (AcDbStub* stub : live)
    if (isKept(stub)) out.push_back(stub);
  return out;
}

// Objects taken for erased while the guard lives, told to no one: what a filing leaves out.
class ErasedWhileFiled {
 public:
  explicit ErasedWhileFiled(std::vector<AcDbStub*> stubs) : stubs_(std::move(stubs)) {
    for (AcDbStub* stub : stubs_) stub->erased = 1;
  }
  ~ErasedWhileFiled() {
    for (AcDbStub* stub : stubs_) stub->erased = 0;
  }
  ErasedWhileFiled(const ErasedWhileFiled&) = delete;
  ErasedWhileFiled& operator=(const ErasedWhileFiled&) = delete;

 private:
  std::vector<AcDbStub*> stubs_;
};

}  // namespace

// The whole drawing, through its drawing file's bytes. What a class refuses to give a wblock
// copy of stays behind with all it owns, as it does from a selection.
Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output) {
  output = nullptr;
  std::vector<AcDbStub*> live;
  ids_.forEach([&](AcDbStub* stub) {
    if (stub->object && !stub->erased) live.push_back(stub);
  });
  ErasedWhileFiled leftOut(keptFromCopies(this, live));
  std::vector<unsigned char> bytes;
  std::wstring error;
  if (Acad::ErrorStatus es = AcDbDrawingFileWriter(this).encode(bytes, error); es != Acad::eOk)
    return es;
  auto made = std::make_unique<AcDbDatabase>(false, true);
  if (Acad::ErrorStatus es =
          AcDbDrawingFileReader(made.get()).decode(bytes.data(), bytes.size(), error);
      es != Acad::eOk)
    return es;
  output = made.release();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const wchar_t* blockName,
                                       AcDbDatabase* source, bool) {
  if (!source || !blockName || !*blockName) return Acad::eInvalidInput;
  if (source == this) return Acad::eSelfReference;
  {
    Opened<AcDbBlockTable> blocks(blockTableId(), AcDb::kForWrite);
    if (!blocks) return blocks.status();
    if (blocks->getAt(blockName, blockId) == Acad::eOk) {
      for (AcDbObjectId id : entitiesOf(blockId))
        if (Opened<AcDbEntity> old(id, AcDb::kForWrite); old) old->erase();
    } else {
      auto* record = new AcDbBlockTableRecord;
      if (Acad::ErrorStatus es = record->setName(blockName);
          es != Acad::eOk || blocks->add(blockId, record) != Acad::eOk) {
        delete record;
        return es != Acad::eOk ? es : Acad::eInvalidInput;
      }
      record->close();
    }
  }
  if (Opened<AcDbBlockTableRecord> record(blockId, AcDb::kForWrite); record)
    record->setOrigin(source->insbase());
  AcDbIdMapping map;
  return cloneInto(source, entitiesOf(source->modelSpaceId()), blockId, map, AcDb::kDcInsert,
                   AcDb::kDrcIgnore);
}

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool) {
  if (!source) return Acad::eInvalidInput;
  if (source == this) return Acad::eSelfReference;
  AcDbIdMapping map;
  Acad::ErrorStatus es = cloneInto(source, entitiesOf(source->modelSpaceId()), modelSpaceId(), map,
                                   AcDb::kDcInsert, AcDb::kDrcIgnore);
  for (const auto& [key, pair] : map.pairs()) {
    if (!pair.isPrimary()) continue;
    if (Opened<AcDbEntity> entity(pair.value(), AcDb::kForWrite); entity)
      entity->transformBy(xform);
  }
  return es;
}
