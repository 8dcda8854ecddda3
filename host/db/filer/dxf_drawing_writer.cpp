#include "host/db/filer/dxf_drawing_writer.h"

#include <deque>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "host/base/file_writer.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entity.h"
#include "host/db/filer/dxf_counts.h"
#include "host/db/filer/dxf_header.h"
#include "host/db/filer/dxf_items.h"
#include "host/db/filer/dxf_solid_mesh.h"
#include "host/db/filer/dxf_writer.h"
#include "host/db/layout.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polygonmesh.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/proxy.h"
#include "host/db/solid3d.h"
#include "host/db/stub.h"
#include "host/db/symbolrecords.h"
#include "host/db/unmodeled_entity.h"
#include "host/db/xref.h"
#include "host/rx/rxclass.h"

namespace {

class DxfDrawingWriter {
 public:
  DxfDrawingWriter(AcDbDatabase* db, DxfWriteReport& report)
      : db_(db), out_(db), report_(&report) {}
  // Hands the file's text to `sink` piece by piece, never holding it whole.
  Acad::ErrorStatus run(const DxfWriterFiler::Sink& sink);

 private:
  // What the header says of the body, learnt by going through it without writing the objects'
  // groups: the extents, the handle after those the body's own records take, and the classes.
  void survey();
  // Tables, blocks, entities, objects and EOF.
  void body();
  void header(AcDbHandle handseed, const AcDbExtents& extents);
  void classes();
  void tables();
  void table(const char* name, AcDbObjectId tableId);
  void blocks();
  void block(AcDbObjectId blockId, const AcDbBlockTableRecord* block);
  void entities();
  void objects();
  // A block record's layout (340), which the block does not keep itself.
  void layoutLink(AcDbObjectId id, const AcDbObject* object);
  // Writes "0 <DXF name>", the object's groups and its xdata; an object that cannot be written
  // is left out and counted. A survey writes no groups of the object and notes only the objects
  // its record owns.
  bool object(AcDbObjectId id, bool member = false);
  // Objects of the modules' classes that no dictionary holds but the object needs: those its
  // record owns and its persistent reactors, for the objects section.
  void noteObjectsNeeded(const AcDbObject* object, std::vector<AcDbObjectId> owned);
  Acad::ErrorStatus surveyRecord(const AcDbObject* object);
  // The vertices of a polyline or mesh or the attributes of a block reference, then SEQEND.
  void sequence(const AcDbEntity* entity);
  void endSequence(const AcDbEntity* entity);
  void leaveOut(const std::wstring& what) { ++report_->leftOut[what]; }
  void variable(const wchar_t* name) { out_.writeItem(9, name); }
  void section(const wchar_t* name) {
    out_.writeItem(0, L"SECTION");
    out_.writeItem(2, name);
  }
  void endSection() { out_.writeItem(0, L"ENDSEC"); }
  AcDbHandle nextHandle() { return AcDbHandle(nextHandle_++); }
  std::vector<AcDbObjectId> liveEntities(AcDbObjectId blockId) const;

  AcDbDatabase* db_;
  DxfWriterFiler out_;
  DxfWriteReport* report_;
  bool surveying_ = false;
  std::uint64_t nextHandle_ = 0;
  AcDbExtents extents_;  // of the model-space entities, gathered by the survey
  std::deque<AcDbObjectId> pendingObjects_;  // dictionaries met on the way (extension dictionaries)
  std::map<std::wstring, const AcRxClass*> customClasses_;  // by class name
  // The CLASSES records of the objects kept as read, by DXF name.
  std::map<std::wstring, AcDbDxfClassRecord> keptClasses_;
};

std::vector<AcDbObjectId> DxfDrawingWriter::liveEntities(AcDbObjectId blockId) const {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  if (!block) return ids;
  for (AcDbObjectId id : block->entityIds())
    if (!id.isErased()) ids.push_back(id);
  return ids;
}

Acad::ErrorStatus DxfDrawingWriter::run(const DxfWriterFiler::Sink& sink) {
  if (Opened<AcDbBlockTable> blocks(db_->blockTableId(), AcDb::kForRead); !blocks) {
    report_->message = L"The block table cannot be read.";
    return blocks.status();
  }
  survey();
  const AcDbHandle handseed(nextHandle_);
  const std::size_t classCount = customClasses_.size() + keptClasses_.size();

  out_.setSink(sink);
  header(handseed, extents_);
  classes();
  body();
  if (!out_.flush()) {
    report_->message = L"The DXF text could not be made.";
    return out_.filerStatus() != Acad::eOk ? out_.filerStatus() : Acad::eFileAccessErr;
  }
  // The survey goes through what the body does: a body with more must not pass for whole.
  if (nextHandle_ > handseed.value() || customClasses_.size() + keptClasses_.size() > classCount) {
    report_->message = L"The DXF header does not hold what the body wrote.";
    return Acad::eInvalidInput;
  }
  auto tell = [this](const wchar_t* what, const std::map<std::wstring, int>& counts) {
    dxfTellCounts(report_->message, what, counts);
  };
  tell(L"objects that cannot be written to DXF were left out:", report_->leftOut);
  tell(
      L"objects of the system's classes were written without their data, which the drawing file "
      L"(.dwg) keeps:",
      report_->withoutData);
  return Acad::eOk;
}

void DxfDrawingWriter::survey() {
  DxfWriteReport unused;  // the planner hears of what the writing finds
  DxfWriteReport* report = std::exchange(report_, &unused);
  surveying_ = true;
  body();
  surveying_ = false;
  report_ = report;
  out_.takePieces();
  out_.resetFilerStatus();
  pendingObjects_.clear();
}

void DxfDrawingWriter::body() {
  // BLOCK, ENDBLK and SEQEND records have handles of their own, above the database's.
  nextHandle_ = db_->handseed().value();
  tables();
  blocks();
  entities();
  objects();
  out_.writeItem(0, L"EOF");
}

void DxfDrawingWriter::header(AcDbHandle handseed, const AcDbExtents& extents) {
  section(L"HEADER");
  variable(L"$ACADVER");
  out_.writeItem(1, L"AC1015");
  variable(L"$DWGCODEPAGE");
  out_.writeItem(3, L"ANSI_936");
  variable(L"$INSBASE");
  out_.writePoint3d(10, db_->insbase());
  AcGePoint3d low = extents.isEmpty() ? AcGePoint3d() : extents.minPoint();
  AcGePoint3d high = extents.isEmpty() ? AcGePoint3d() : extents.maxPoint();
  variable(L"$EXTMIN");
  out_.writePoint3d(10, low);
  variable(L"$EXTMAX");
  out_.writePoint3d(10, high);
  acdbDxfOutHeaderVariables(db_, &out_);
  variable(L"$HANDSEED");
  out_.writeItem(5, handseed.text().c_str());
  endSection();
}

// Classes of the modules (those with an application name) that objects of the drawing use, then
// those of the objects kept as read, as their file told them.
void DxfDrawingWriter::classes() {
  section(L"CLASSES");
  auto write = [this](const wchar_t* dxfName, const AcDbDxfClassRecord& cls) {
    out_.writeItem(0, L"CLASS");
    out_.writeItem(1, dxfName);
    out_.writeItem(2, cls.name.c_str());
    out_.writeItem(3, cls.appName.c_str());
    out_.writeInt32(90, cls.proxyFlags);
    out_.writeInt16(280, cls.wasAProxy);
    out_.writeInt16(281, cls.isEntity);
  };
  for (const auto& [name, cls] : customClasses_)
    write(cls->dxfName(),
          {cls->name(), cls->appName(), static_cast<Adesk::Int32>(cls->proxyFlags()), 0,
           static_cast<Adesk::Int16>(cls->isDerivedFrom(AcDbEntity::desc()))});
  for (const auto& [dxfName, cls] : keptClasses_) write(dxfName.c_str(), cls);
  endSection();
}

void DxfDrawingWriter::tables() {
  section(L"TABLES");
  table("VPORT", db_->viewportTableId());
  table("LTYPE", db_->linetypeTableId());
  table("LAYER", db_->layerTableId());
  table("STYLE", db_->textStyleTableId());
  table("VIEW", db_->viewTableId());
  table("UCS", db_->UCSTableId());
  table("APPID", db_->regAppTableId());
  table("DIMSTYLE", db_->dimStyleTableId());
  table("BLOCK_RECORD", db_->blockTableId());
  endSection();
}

void DxfDrawingWriter::table(const char* name, AcDbObjectId tableId) {
  std::vector<AcDbObjectId> records;
  if (Opened<AcDbSymbolTable> table(tableId, AcDb::kForRead); table) {
    for (AcDbObjectId id : table->recordIds())
      if (!id.isErased()) records.push_back(id);
  }
  std::wstring tableName(name, name + std::char_traits<char>::length(name));
  out_.writeItem(0, L"TABLE");
  out_.writeItem(2, tableName.c_str());
  out_.writeItem(5, tableId.handle().text().c_str());
  out_.writeObjectId(330, AcDbObjectId::kNull);
  out_.writeItem(100, L"AcDbSymbolTable");
  out_.writeInt16(70, static_cast<Adesk::Int16>(records.size()));
  if (tableName == L"DIMSTYLE") {
    out_.writeItem(100, L"AcDbDimStyleTable");
    out_.writeInt16(71, 0);
  }
  for (AcDbObjectId id : records) object(id);
  out_.writeItem(0, L"ENDTAB");
}

void DxfDrawingWriter::blocks() {
  section(L"BLOCKS");
  std::vector<AcDbObjectId> ids;
  if (Opened<AcDbBlockTable> table(db_->blockTableId(), AcDb::kForRead); table) {
    for (AcDbObjectId id : table->recordIds())
      if (!id.isErased()) ids.push_back(id);
  }
  for (AcDbObjectId id : ids) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    if (!block) {
      leaveOut(L"AcDbBlockTableRecord");
      continue;
    }
    this->block(id, block.get());
  }
  endSection();
}

// BLOCK, the block's entities (the two spaces keep theirs in ENTITIES), ENDBLK.
void DxfDrawingWriter::block(AcDbObjectId blockId, const AcDbBlockTableRecord* block) {
  const std::wstring& name = block->nameRef();
  bool paperSpace = blockId == db_->paperSpaceId();
  auto marker = [&](const wchar_t* what, const wchar_t* subclass) {
    out_.writeItem(0, what);
    out_.writeItem(5, nextHandle().text().c_str());
    out_.writeObjectId(330, blockId);
    out_.writeItem(100, L"AcDbEntity");
    if (paperSpace) out_.writeInt16(67, 1);
    out_.writeItem(8, L"0");
    out_.writeItem(100, subclass);
  };
  marker(L"BLOCK", L"AcDbBlockBegin");
  out_.writeItem(2, name.c_str());
  bool anonymous = !block->isLayout() && block->isAnonymous();
  // Flag 4 and group 1: an external reference and its drawing file.
  const std::wstring& path = acdbXrefPathName(block);
  const bool xref = !path.empty();
  out_.writeInt16(70, static_cast<Adesk::Int16>((anonymous ? 1 : 0) | (xref ? 4 : 0)));
  out_.writePoint3d(10, block->origin());
  out_.writeItem(3, name.c_str());
  out_.writeItem(1, path.c_str());
  // The entities of the other paper-space layouts stay in their blocks.
  if (blockId != db_->modelSpaceId() && !paperSpace)
    for (AcDbObjectId id : liveEntities(blockId)) object(id);
  marker(L"ENDBLK", L"AcDbBlockEnd");
}

void DxfDrawingWriter::entities() {
  section(L"ENTITIES");
  for (AcDbObjectId space : {db_->modelSpaceId(), db_->paperSpaceId()})
    for (AcDbObjectId id : liveEntities(space)) object(id);
  endSection();
}

// The named-object dictionary and all it holds, then the extension dictionaries met before.
void DxfDrawingWriter::objects() {
  section(L"OBJECTS");
  std::set<AcDbObjectId> done;
  pendingObjects_.push_front(db_->namedObjectsDictionaryId());
  while (!pendingObjects_.empty()) {
    AcDbObjectId id = pendingObjects_.front();
    pendingObjects_.pop_front();
    if (id.isNull() || id.isErased() || !done.insert(id).second) continue;
    if (!object(id)) continue;
    Opened<AcDbDictionary> dictionary(id, AcDb::kForRead);
    if (!dictionary) continue;
    std::vector<AcDbObjectId> entries;
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
    for (; !it->done(); it->next()) entries.push_back(it->objectId());
    // Depth first, so each dictionary's entries follow it.
    pendingObjects_.insert(pendingObjects_.begin(), entries.begin(), entries.end());
  }
  endSection();
}

void DxfDrawingWriter::layoutLink(AcDbObjectId id, const AcDbObject* object) {
  if (!AcDbBlockTableRecord::cast(object)) return;
  AcDbObjectId layout = acdbLayoutOfBlock(db_, id);
  out_.writeItem(AcDb::kDxfHardPointerId, layout.isNull() ? L"0" : layout.handle().text().c_str());
}

bool DxfDrawingWriter::object(AcDbObjectId id, bool member) {
  Opened<AcDbObject> obj(id, AcDb::kForRead);
  if (!obj) {
    leaveOut(L"objects that could not be opened");
    return false;
  }
  const AcRxClass* cls = obj->isA();
  std::wstring dxfName = cls->dxfName();
  const std::optional<AcDbDxfClassRecord>* keptClass = nullptr;
  if (acdbKeptClassOf(obj.get(), dxfName, keptClass) && *keptClass)
    keptClasses_.emplace(dxfName, **keptClass);
  if (AcDb3dSolid::cast(obj.get())) dxfName = L"POLYLINE";  // as a polyface mesh of its faces
  if (obj->isAProxy() || dxfName.empty()) {
    // A proxy is told by the class it stands for.
    const AcDbFiledClass* filed = nullptr;
    const std::vector<unsigned char>* record = nullptr;
    leaveOut(acdbProxyOriginal(obj.get(), filed, record) ? filed->name : cls->name());
    return false;
  }
  if (!member) out_.closeLargePiece();
  if (out_.filerStatus() != Acad::eOk) return false;  // the sink failed
  std::size_t start = out_.text().size();
  out_.takeWholeRecord();
  out_.writeItem(0, dxfName.c_str());
  Acad::ErrorStatus es = surveying_ ? surveyRecord(obj.get()) : obj->dxfOutFields(&out_);
  const bool whole = out_.takeWholeRecord();
  if (es == Acad::eOk) layoutLink(id, obj.get());
  if (es == Acad::eOk) es = out_.filerStatus();
  if (es == Acad::eOk && !surveying_) {
    resbuf* xdata = obj->xData();
    for (const resbuf* rb = xdata; rb && es == Acad::eOk; rb = rb->rbnext)
      es = out_.writeResBuf(*rb);
    acutRelRb(xdata);
  }
  if (es != Acad::eOk) {
    out_.rewind(start);
    leaveOut(cls->name());
    return false;
  }
  if (*cls->appName()) {
    customClasses_.emplace(cls->name(), cls);
    if (!whole) ++report_->withoutData[cls->name()];
  }
  if (!obj->extensionDictionary().isNull()) pendingObjects_.push_back(obj->extensionDictionary());
  noteObjectsNeeded(obj.get(), out_.takeOwned());
  if (auto* entity = AcDbEntity::cast(obj.get()); entity && !member) {
    ++report_->written[dxfName];
    AcDbExtents box;
    if (surveying_ && entity->ownerId() == db_->modelSpaceId() &&
        entity->getGeomExtents(box) == Acad::eOk)
      extents_.addExt(box);
    sequence(entity);
  }
  return true;
}

// The objects a module's record owns; a record that does not file is still gone through, so
// that the survey never notes less than the writing finds.
Acad::ErrorStatus DxfDrawingWriter::surveyRecord(const AcDbObject* object) {
  if (!*object->isA()->appName()) return Acad::eOk;
  AcDbItemCounter items(db_);
  object->dwgOutFields(&items);
  for (AcDbObjectId id : items.owned()) out_.noteOwned(id);
  return Acad::eOk;
}

void DxfDrawingWriter::noteObjectsNeeded(const AcDbObject* object,
                                         std::vector<AcDbObjectId> owned) {
  for (AcDbObjectId reactor : object->getPersistentReactors()) owned.push_back(reactor);
  for (AcDbObjectId id : acdbKeptOwnedIds(object)) owned.push_back(id);
  for (AcDbObjectId id : owned) {
    const AcDbObject* needed = id.isErased() ? nullptr : acdbObjectOf(id);
    // Entities belong to blocks and records to tables, which hold them.
    if (needed && (*needed->isA()->appName() || AcDbUnmodeledObject::cast(needed)) &&
        !AcDbEntity::cast(needed))
      pendingObjects_.push_back(id);
  }
}

void DxfDrawingWriter::sequence(const AcDbEntity* entity) {
  std::unique_ptr<AcDbObjectIterator> members;
  if (auto* polyline = AcDb2dPolyline::cast(entity)) members.reset(polyline->vertexIterator());
  if (auto* polyline = AcDb3dPolyline::cast(entity)) members.reset(polyline->vertexIterator());
  if (auto* mesh = AcDbPolyFaceMesh::cast(entity)) members.reset(mesh->vertexIterator());
  if (auto* mesh = AcDbPolygonMesh::cast(entity)) members.reset(mesh->vertexIterator());
  if (auto* reference = AcDbBlockReference::cast(entity))
    members.reset(reference->attributeIterator());
  if (auto* solid = AcDb3dSolid::cast(entity)) {
    writeSolidMeshRecords(out_, *solid, [this] { return nextHandle(); });
    endSequence(entity);
    return;
  }
  if (!members || (members->done() && AcDbBlockReference::cast(entity))) return;
  for (; !members->done(); members->step()) object(members->objectId(), true);
  endSequence(entity);
}

void DxfDrawingWriter::endSequence(const AcDbEntity* entity) {
  out_.writeItem(0, L"SEQEND");
  out_.writeItem(5, nextHandle().text().c_str());
  out_.writeObjectId(330, entity->objectId());
  out_.writeItem(100, L"AcDbEntity");
  out_.writeItem(8, entity->layerName().c_str());
}

}  // namespace

namespace {

Acad::ErrorStatus writeDxfText(AcDbDatabase* db, const DxfWriterFiler::Sink& sink,
                               DxfWriteReport& report) {
  report = DxfWriteReport{};
  if (!db) return Acad::eNullObjectPointer;
  return DxfDrawingWriter(db, report).run(sink);
}

}  // namespace

Acad::ErrorStatus acdbWriteDxf(AcDbDatabase* db, std::string& bytes, DxfWriteReport& report) {
  std::string text;
  Acad::ErrorStatus es = writeDxfText(
      db,
      [&text](std::string_view piece) {
        text += piece;
        return true;
      },
      report);
  if (es == Acad::eOk) bytes = std::move(text);
  return es;
}

Acad::ErrorStatus acdbWriteDxfFile(AcDbDatabase* db, const std::wstring& path,
                                   DxfWriteReport& report) {
  report = DxfWriteReport{};
  FileReplacement file(path.c_str());
  auto cannotWrite = [&] {
    report.message = L"The DXF file could not be written to " + path + L": " + file.error();
    return Acad::eFileAccessErr;
  };
  if (!file.ok()) return cannotWrite();
  const Acad::ErrorStatus es = writeDxfText(
      db, [&file](std::string_view piece) { return file.write(piece.data(), piece.size()); },
      report);
  if (!file.error().empty()) return cannotWrite();
  if (es != Acad::eOk) return es;
  if (!file.commit()) return cannotWrite();
  return Acad::eOk;
}
