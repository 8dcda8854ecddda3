#include "host/commands/drawing/blockimport.h"

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"

namespace {

std::wstring nameOf(AcDbObjectId record) {
  Opened<AcDbSymbolTableRecord> r(record, AcDb::kForRead);
  const wchar_t* name = nullptr;
  if (r && r->getName(name) == Acad::eOk && name) return name;
  return {};
}

// The record of that name in a table of the target; a layer missing there is made like the
// source's layer.
AcDbObjectId layerIn(AcDbDatabase* target, AcDbObjectId sourceLayer) {
  std::wstring name = nameOf(sourceLayer);
  Opened<AcDbLayerTable> layers(target->layerTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (!layers || layers->getAt(name.c_str(), id) == Acad::eOk) return id;
  auto* layer = new AcDbLayerTableRecord;
  {
    Opened<AcDbLayerTableRecord> source(sourceLayer, AcDb::kForRead);
    if (source) layer->setColor(source->color());
  }
  if (layer->setName(name.c_str()) != Acad::eOk || layers->add(id, layer) != Acad::eOk) {
    delete layer;
    return target->layerZero();
  }
  layer->close();
  return id;
}

template <class Table>
AcDbObjectId recordIn(AcDbObjectId table, AcDbObjectId sourceRecord, AcDbObjectId fallback) {
  Opened<Table> records(table, AcDb::kForRead);
  AcDbObjectId id;
  if (records && records->getAt(nameOf(sourceRecord).c_str(), id) == Acad::eOk) return id;
  return fallback;
}

class Importer {
public:
  Importer(AcDbDatabase* target) : target_(target) {}

  // The target's block of the source block's name, defined from the source when missing (or
  // when redefine is set).
  AcDbObjectId block(AcDbObjectId sourceBlock, const std::wstring& name, bool redefine) {
    AcDbObjectId id;
    AcGePoint3d origin;
    {
      Opened<AcDbBlockTableRecord> source(sourceBlock, AcDb::kForRead);
      if (!source) return id;
      origin = source->origin();
    }
    {
      Opened<AcDbBlockTable> blocks(target_->blockTableId(), AcDb::kForWrite);
      if (!blocks) return id;
      if (blocks->getAt(name.c_str(), id) == Acad::eOk) {
        if (!redefine) return id;
        pxaClearBlock(id);
      } else {
        auto* record = new AcDbBlockTableRecord;
        if (record->setName(name.c_str()) != Acad::eOk || blocks->add(id, record) != Acad::eOk) {
          delete record;
          return {};
        }
        record->close();
      }
    }
    {
      Opened<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
      if (record) record->setOrigin(origin);
    }
    copyEntities(sourceBlock, id);
    return id;
  }

private:
  void copyEntities(AcDbObjectId sourceBlock, AcDbObjectId targetBlock) {
    std::vector<AcDbObjectId> ids;
    {
      Opened<AcDbBlockTableRecord> source(sourceBlock, AcDb::kForRead);
      if (source) ids = source->entityIds();
    }
    for (AcDbObjectId id : ids) {
      if (id.isErased()) continue;
      AcDbEntity* copy = copyOf(id);
      if (!copy) continue;
      Opened<AcDbBlockTableRecord> target(targetBlock, AcDb::kForWrite);
      Acad::ErrorStatus es = target ? target->appendAcDbEntity(copy) : target.status();
      if (es == Acad::eOk) {
        copy->close();
        continue;
      }
      delete copy;
      if (failure_ == Acad::eOk) failure_ = es;
    }
  }

  // A copy whose references name the target's records.
  AcDbEntity* copyOf(AcDbObjectId sourceId) {
    AcDbEntity* copy = nullptr;
    AcDbObjectId layer, linetype, style, nested;
    {
      Opened<AcDbEntity> source(sourceId, AcDb::kForRead);
      if (!source || source->getTransformedCopy(AcGeMatrix3d::kIdentity, copy) != Acad::eOk || !copy) return nullptr;
      layer = source->layerId();
      linetype = source->linetypeId();
      if (auto* text = AcDbText::cast(source.get())) style = text->textStyle();
      if (auto* ref = AcDbBlockReference::cast(source.get())) nested = ref->blockTableRecord();
    }
    copy->setLayer(layerIn(target_, layer));
    copy->setLinetype(recordIn<AcDbLinetypeTable>(target_->linetypeTableId(), linetype, target_->byLayerLinetype()));
    if (auto* text = AcDbText::cast(copy))
      text->setTextStyle(recordIn<AcDbTextStyleTable>(target_->textStyleTableId(), style, target_->textstyle()));
    if (auto* ref = AcDbBlockReference::cast(copy)) {
      AcDbObjectId block = this->block(nested, nameOf(nested), false);
      if (block.isNull()) { delete copy; return nullptr; }
      ref->setBlockTableRecord(block);
    }
    return copy;
  }

  AcDbDatabase* target_;
  Acad::ErrorStatus failure_ = Acad::eOk;  // the first copy that could not be added

public:
  Acad::ErrorStatus failure() const { return failure_; }
};

}  // namespace

void pxaClearBlock(AcDbObjectId block) {
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (record) ids = record->entityIds();
  }
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

Acad::ErrorStatus pxaInsertDrawingAsBlock(AcDbDatabase* target, const std::wstring& path, const std::wstring& name,
                                          AcDbObjectId& block) {
  AcDbDatabase source(false, true);
  if (Acad::ErrorStatus es = source.readDwgFile(path.c_str()); es != Acad::eOk) return es;
  {
    Opened<AcDbBlockTableRecord> space(source.modelSpaceId(), AcDb::kForWrite);
    if (space) space->setOrigin(source.insbase());
  }
  Importer importer(target);
  block = importer.block(source.modelSpaceId(), name, true);
  if (block.isNull()) return Acad::eInvalidInput;
  return importer.failure();
}
