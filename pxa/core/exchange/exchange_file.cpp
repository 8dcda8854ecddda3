#include "pxa/core/exchange/exchange_file.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/idmapping.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/working_database.h"

namespace pxa {
namespace {

using plandb::workingDatabase;

// The records of a table that open for reading, blocks named "*..." left out.
template <class TableRecord>
std::vector<AcDbObjectId> writtenRecords(AcDbObjectId tableId, bool namedBlocksOnly) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbSymbolTable> table(tableId, AcDb::kForRead);
  if (!table) return ids;
  for (AcDbObjectId id : table->recordIds()) {
    if (id.isErased()) continue;
    Opened<TableRecord> record(id, AcDb::kForRead);
    if (!record || (namedBlocksOnly && record->nameRef().starts_with(L"*"))) continue;
    ids.push_back(id);
  }
  return ids;
}

// A table section: the count of the first pass, then each record filled and filed.
template <class TableRecord, class Record>
void writeTable(CArchive& ar, AcDbObjectId (AcDbDatabase::*tableOf)() const,
                bool namedBlocksOnly = false) {
  AcDbDatabase* db = workingDatabase();
  const std::vector<AcDbObjectId> ids =
      db ? writtenRecords<TableRecord>((db->*tableOf)(), namedBlocksOnly)
         : std::vector<AcDbObjectId>{};
  ar << static_cast<int>(ids.size());
  for (AcDbObjectId id : ids) {
    Opened<TableRecord> opened(id, AcDb::kForRead);
    Record record;
    record.FromRecord(opened.get());
    record.Serialize(ar);
  }
}

template <class Record, class Entity>
bool writeAs(const AcDbEntity* entity, CArchive& ar) {
  const Entity* typed = Entity::cast(entity);
  if (!typed) return false;
  Record record;
  ar << CString(record.GetClassName());
  record.FromEntity(typed);
  record.Serialize(ar);
  return true;
}

// The eight kinds in the order an entity is tested; a derived class writes as its base.
using WriteAs = bool (*)(const AcDbEntity*, CArchive&);
constexpr WriteAs kWriters[] = {
    &writeAs<CPxaLine, AcDbLine>,         &writeAs<CPxaArc, AcDbArc>,
    &writeAs<CPxaCircle, AcDbCircle>,     &writeAs<CPxaText, AcDbText>,
    &writeAs<CPxaPolyline, AcDbPolyline>, &writeAs<CPxa2dPolyline, AcDb2dPolyline>,
    &writeAs<CPxaHatch, AcDbHatch>,       &writeAs<CPxaBock, AcDbBlockReference>,
};

// By DXF name: the land parcel, the street block and the host's table, whose whole records, and
// the blocks and records they name, only the objects record carries.
constexpr const wchar_t* kTravellingAsObjects[] = {L"PXA_LAND", L"PXAMLAND", L"ACAD_TABLE"};

bool travelsAsObject(const AcDbEntity* entity) {
  const std::wstring dxfName = entity->isA()->dxfName();
  for (const wchar_t* name : kTravellingAsObjects)
    if (dxfName == name) return true;
  return false;
}

bool refersToAnonymousBlock(const AcDbEntity* entity) {
  const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
  if (!reference) return false;
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  return block && block->nameRef().starts_with(L"*");
}

}  // namespace

void WriteLinetypeTable(CArchive& ar) {
  writeTable<AcDbLinetypeTableRecord, CPxaLinetype>(ar, &AcDbDatabase::linetypeTableId);
}
void WriteLayerTable(CArchive& ar) {
  writeTable<AcDbLayerTableRecord, CPxaLayer>(ar, &AcDbDatabase::layerTableId);
}
void WriteTextStyleTable(CArchive& ar) {
  writeTable<AcDbTextStyleTableRecord, CPxaTextStyle>(ar, &AcDbDatabase::textStyleTableId);
}
void WriteBlockTable(CArchive& ar) {
  writeTable<AcDbBlockTableRecord, CPxaBlockRec>(ar, &AcDbDatabase::blockTableId, true);
}

int WriteEntityRecord(const AcDbEntity* entity, CArchive& ar) {
  if (!entity || refersToAnonymousBlock(entity)) return 0;
  for (WriteAs write : kWriters)
    if (write(entity, ar)) return 1;
  return 0;
}

KindCounts writeExchange(CArchive& ar, const std::vector<AcDbObjectId>& selection,
                         const ExchangeProgress& progress, std::wstring* objectsWhy) {
  ar << static_cast<int>(selection.size());
  WriteLinetypeTable(ar);
  WriteLayerTable(ar);
  WriteTextStyleTable(ar);
  WriteBlockTable(ar);
  KindCounts leftOut, asObjects;
  std::vector<AcDbObjectId> objects;
  for (std::size_t i = 0; i < selection.size(); ++i) {
    if (progress) progress(static_cast<int>(i), static_cast<int>(selection.size()));
    Opened<AcDbEntity> entity(selection[i], AcDb::kForRead);
    if (!entity) continue;
    if (travelsAsObject(entity.get())) {
      objects.push_back(selection[i]);
      ++asObjects[entity->isA()->dxfName()];
    } else if (!WriteEntityRecord(entity.get(), ar)) {
      ++leftOut[entity->isA()->dxfName()];
    }
  }
  if (!objects.empty()) {
    CPxaObjects record;
    std::wstring why;
    if (record.FromEntities(objects, why)) {
      ar << CString(CPxaObjects::kClassName);
      record.Serialize(ar);
    } else {
      for (const auto& [kind, count] : asObjects) leftOut[kind] += count;
      if (objectsWhy) *objectsWhy = why;
    }
  }
  ar << CString(kExchangeEnd);
  return leftOut;
}

namespace {

// The drawings of a file's objects records, read ahead of the rest.
class ObjectsSink : public ExchangeSink {
 public:
  bool objects(const CPxaObjects& record) override {
    auto drawing = std::make_unique<AcDbDatabase>(false, true);
    std::wstring why;
    if (!record.ReadDrawing(*drawing, why)) return false;
    drawings.push_back(std::move(drawing));
    return true;
  }
  std::vector<std::unique_ptr<AcDbDatabase>> drawings;
};

AcDbObjectIdArray liveEntitiesOf(AcDbObjectId block) {
  AcDbObjectIdArray ids;
  if (Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead); record)
    for (AcDbObjectId id : record->entityIds())
      if (!id.isErased()) ids.append(id);
  return ids;
}

// Copies the entities of the drawing's model space into the working drawing's current space,
// with the layers, styles and blocks they name that it lacks (its own of the same names win);
// counts those it did not take, by DXF name.
void addEntitiesOf(AcDbDatabase& carried, AcDbDatabase* target, KindCounts* notCopied) {
  const AcDbObjectIdArray ids = liveEntitiesOf(carried.modelSpaceId());
  AcDbIdMapping map;
  if (!ids.isEmpty())
    carried.wblockCloneObjects(ids, target->currentSpaceId(), map, AcDb::kDrcIgnore);
  for (AcDbObjectId id : ids) {
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    if ((map.compute(pair) && pair.isCloned() && !pair.value().isNull()) || !notCopied) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    ++(*notCopied)[entity ? entity->isA()->dxfName() : L"?"];
  }
}

// Adds what the file holds to the working drawing as it is read. The entities of the objects
// records, read ahead, join it before the block section: they bring the blocks they name whole (a
// parcel's index block with its attribute definitions), where the section holds only what its
// seven kinds keep of them; and parcels drawn first lie under the lines and texts.
class DrawingSink : public ExchangeSink {
 public:
  DrawingSink(AcDbDatabase* db, const ExchangeProgress& progress, ExchangeCounts* counts,
              const std::vector<std::unique_ptr<AcDbDatabase>>& objects)
      : db_(db), progress_(progress), counts_(counts), objects_(objects) {}

  void selectionCount(int count) override { selected_ = count; }
  void beginTable(TableSection section, int) override {
    static constexpr AcDbObjectId (AcDbDatabase::*kTables[])() const = {
        &AcDbDatabase::linetypeTableId, &AcDbDatabase::layerTableId,
        &AcDbDatabase::textStyleTableId, &AcDbDatabase::blockTableId};
    if (section == TableSection::kBlocks)
      for (const std::unique_ptr<AcDbDatabase>& drawing : objects_)
        addEntitiesOf(*drawing, db_, counts_ ? &counts_->objectsNotCopied : nullptr);
    table_ = Opened<AcDbSymbolTable>((db_->*kTables[int(section)])(), AcDb::kForWrite);
  }
  void endTable(TableSection) override { table_.close(); }
  void linetype(const CPxaLinetype& record) override {
    addRecord<AcDbLinetypeTableRecord>(record);
  }
  void layer(const CPxaLayer& record) override { addRecord<AcDbLayerTableRecord>(record); }
  void textStyle(const CPxaTextStyle& record) override {
    addRecord<AcDbTextStyleTableRecord>(record);
  }
  // A block joins the table first and takes its entities there.
  void block(const CPxaBlockRec& record) override {
    if (!table_ || record.GetName().IsEmpty() || table_->has(record.GetName().GetString())) return;
    auto* block = new AcDbBlockTableRecord;
    if (block->setName(record.GetName().GetString()) != Acad::eOk || table_->add(block) != Acad::eOk) {
      delete block;
      return;
    }
    record.ToRecord(block);
    block->close();
  }
  void beforeEntity(int k) override {
    if (progress_) progress_(k, selected_);
  }
  void entity(EntityKind kind, const CPxaEnt& record) override {
    std::unique_ptr<AcDbEntity> entity = entityOf(kind, record);
    if (!entity && kind == EntityKind::kBlock && counts_)
      ++counts_->withoutBlock[static_cast<const CPxaBock&>(record).m_blockName.GetString()];
    AcDbObjectId id;
    if (!entity || !space_.append(entity.get(), id)) return;
    entity.release()->close();
  }

 private:
  template <class TableRecord, class Record>
  void addRecord(const Record& record) {
    // A name the drawing has keeps the drawing's own record.
    if (!table_ || table_->has(record.GetName().GetString())) return;
    auto* made = new TableRecord;
    record.ToRecord(made);
    if (table_->add(made) != Acad::eOk) {
      delete made;
      return;
    }
    made->close();
  }

  template <class Entity, class Record>
  static std::unique_ptr<AcDbEntity> build(const CPxaEnt& record) {
    auto entity = std::make_unique<Entity>();
    if (!static_cast<const Record&>(record).ToEntity(entity.get())) return nullptr;
    return entity;
  }

  // A new entity of the record's kind; null for a reference to a block the drawing lacks.
  static std::unique_ptr<AcDbEntity> entityOf(EntityKind kind, const CPxaEnt& record) {
    switch (kind) {
      case EntityKind::kLine: return build<AcDbLine, CPxaLine>(record);
      case EntityKind::kArc: return build<AcDbArc, CPxaArc>(record);
      case EntityKind::kCircle: return build<AcDbCircle, CPxaCircle>(record);
      case EntityKind::kText: return build<AcDbText, CPxaText>(record);
      case EntityKind::kPolyline: return build<AcDbPolyline, CPxaPolyline>(record);
      case EntityKind::kPolyline2d: return build<AcDb2dPolyline, CPxa2dPolyline>(record);
      case EntityKind::kHatch: return build<AcDbHatch, CPxaHatch>(record);
      case EntityKind::kBlock: return build<AcDbBlockReference, CPxaBock>(record);
    }
    return nullptr;
  }

  AcDbDatabase* db_;
  const ExchangeProgress& progress_;
  ExchangeCounts* counts_;
  const std::vector<std::unique_ptr<AcDbDatabase>>& objects_;
  int selected_ = 0;
  Opened<AcDbSymbolTable> table_{nullptr};
  SpaceAppender space_;
};

}  // namespace

ExchangeEnd readExchangeIntoDrawing(std::span<const BYTE> bytes, const ExchangeProgress& progress,
                                    ExchangeCounts* counts) {
  AcDbDatabase* db = workingDatabase();
  if (!db) return ExchangeEnd::kCutShort;
  ObjectsSink ahead;
  ExchangeEnd aheadEnd;
  {
    CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
    CArchive ar(&file, CArchive::load);
    aheadEnd = readExchange(ar, ahead);
  }
  CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
  CArchive ar(&file, CArchive::load, 4096);
  DrawingSink sink(db, progress, counts, ahead.drawings);
  const ExchangeEnd end = readExchange(ar, sink);
  return aheadEnd == ExchangeEnd::kUnreadableObjects ? aheadEnd : end;
}

}  // namespace pxa
