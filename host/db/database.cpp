/*
 * Carries one drawing through its life: building the default tables and records, reading and
 * saving, giving out handles, and opening tables or setting header variables. Objects hang on
 * stubs in ids_, and handseed_ is kept above the handles added, so the next object gets an unused
 * one. Changes to objects raise DBMOD, bring the spatial index of their block up to date and are
 * then told to the reactors. A map of serial numbers, shared by all databases, tells whether the
 * drawing of a given serial is still alive.
 */
#include "host/db/database.h"

#include <algorithm>
#include <map>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/dictionary.h"
#include "host/db/entity.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/stub.h"
#include "host/db/symbolrecords.h"
#include "host/db/undo_history.h"
#include "host/db/xref.h"
#include "host/db/xref_loading.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbDatabase, AcRxObject, 0, 0, 0, nullptr, nullptr)

namespace {
// The map is local to a function so that it exists before the first database registers itself,
// even one constructed during static initialization.
std::map<std::uint64_t, AcDbDatabase*>& liveDatabases() {
  static std::map<std::uint64_t, AcDbDatabase*> databases;
  return databases;
}
// Starts at 1 because acdbSerialOfDatabase answers 0 for no database. Numbers are not reused, so a
// serial kept after its drawing was deleted finds null and not some newer drawing.
std::uint64_t gNextSerial = 1;
}  // namespace

AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}

AcDbDatabase* acdbDatabaseOfSerial(std::uint64_t serial) {
  auto it = liveDatabases().find(serial);
  return it == liveDatabases().end() ? nullptr : it->second;
}

std::uint64_t acdbSerialOfDatabase(const AcDbDatabase* db) { return db ? db->serial_ : 0; }

AcDbDatabase::AcDbDatabase(bool buildDefault, bool) : serial_(gNextSerial++) {
  liveDatabases()[serial_] = this;
  if (buildDefault) buildDefaultDrawing();
  // Adding the default objects has set DBMOD to 1; a new drawing has to start as unchanged.
  acdbSetDbmod(this, 0);
}

// The working-database pointer and the serial are withdrawn first, so a lookup by serial already
// answers null while the objects are being deleted. The record of changes is dropped after the
// objects are gone.
AcDbDatabase::~AcDbDatabase() {
  if (acdbHostApplicationServices()->workingDatabase() == this)
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  liveDatabases().erase(serial_);
  clearAll();
  acdbForgetChanges(this);
}

void AcDbDatabase::clearAll() {
  // Ids refer to stubs, so the objects are deleted while the stubs still exist; the stubs go
  // afterwards in one sweep.
  ids_.forEach([](AcDbStub* stub) {
    delete stub->object;
    stub->object = nullptr;
  });
  ids_.clear();
  // With no ids left, numbering starts again at 1 as in a new database.
  handseed_ = 1;
  for (AcDbObjectId& id : tables_) id.setNull();
  namedObjects_ = modelSpace_ = paperSpace_ = layerZero_ = byLayer_ = byBlock_ = continuous_ =
      AcDbObjectId::kNull;
  header_ = Header();
}

void AcDbDatabase::rebuildIndexes() {
  auto* blocks = AcDbBlockTable::cast(acdbObjectOf(tables_[kBlocks]));
  if (!blocks) return;
  for (AcDbObjectId id : blocks->recordIds())
    if (auto* block = AcDbBlockTableRecord::cast(acdbObjectOf(id))) block->rebuildIndex();
}

// ---- files

Acad::ErrorStatus AcDbDatabase::readDwgFile(const wchar_t* fileName) {
  fileError_.clear();
  if (!fileName || !*fileName) {
    fileError_ = L"No file name was given.";
    return Acad::eInvalidInput;
  }
  // The size counts erased ids too, so erasing everything does not make a drawing ready to be read
  // into.
  if (ids_.size() != 0) {
    fileError_ = L"A drawing can only be read into an empty database.";
    return Acad::eNotApplicable;
  }
  Acad::ErrorStatus es = AcDbDrawingFileReader(this).read(fileName, fileError_);
  if (es == Acad::eOk) {
    // Set before the references are loaded and the read handlers run, so both get a database that
    // already carries its file name.
    fileName_ = fileName;
    // An external reference whose drawing cannot be read stays in the drawing, showing nothing.
    if (acdbXrefLoadingOn()) acdbLoadXrefs(this, folderOf(fileName));
    acdbRunDrawingReadHandlers(this);
  }
  // Reached after a failed read as well, so objects added on the way do not leave DBMOD raised.
  acdbSetDbmod(this, 0);
  return es;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const wchar_t* fileName) {
  fileError_.clear();
  if (!fileName || !*fileName) {
    fileError_ = L"No file name was given.";
    return Acad::eInvalidInput;
  }
  const AcDbDate before = updated_;
  // The new time is in place before the writer runs; if the write fails, the old one is put back,
  // so tduupdate keeps telling of the last successful save.
  updated_ = AcDbDate(AcDbDate::kInitUniversalTime);
  Acad::ErrorStatus es = AcDbDrawingFileWriter(this).write(fileName, fileError_);
  // The comma keeps both actions under the condition: a failed save changes neither the file name
  // nor DBMOD.
  if (es == Acad::eOk) fileName_ = fileName, acdbSetDbmod(this, 0);
  else updated_ = before;
  return es;
}

Acad::ErrorStatus AcDbDatabase::save() {
  if (fileName_.empty()) {
    fileError_ = L"The drawing has no file name yet.";
    return Acad::eNotApplicable;
  }
  // saveAs assigns fileName_ from its argument, so it gets a copy and not a pointer into fileName_
  // itself.
  std::wstring name = fileName_;
  return saveAs(name.c_str());
}

// The sequence and widths here are the layout of the header record, and dwgInHeader must follow
// them field by field. Table ids go out in TableIndex order, so reordering that enum would make
// existing files load their tables into the wrong slots.
Acad::ErrorStatus AcDbDatabase::dwgOutHeader(AcDbDwgFiler* filer) const {
  filer->writeUInt64(handseed_);
  for (AcDbObjectId id : tables_) filer->writeHardOwnershipId(id);
  filer->writeHardOwnershipId(namedObjects_);
  const Header& h = header_;
  filer->writeBoolean(h.tilemode);
  filer->writeInt16(h.cvport);
  filer->writeHardPointerId(h.clayer);
  filer->writeHardPointerId(h.celtype);
  filer->writeHardPointerId(h.textstyle);
  filer->writeHardPointerId(h.dimstyle);
  filer->writeUInt32(h.cecolor.color());
  filer->writeDouble(h.celtscale);
  filer->writeDouble(h.ltscale);
  filer->writeDouble(h.textsize);
  filer->writeDouble(h.plinewid);
  filer->writeDouble(h.pdsize);
  filer->writeInt16(h.celweight);
  filer->writeBoolean(h.plinegen);
  filer->writeInt16(h.pdmode);
  filer->writePoint3d(h.insbase);
  for (Adesk::Int16 unit : {h.insunits, h.measurement, h.lunits, h.luprec, h.aunits, h.auprec})
    filer->writeInt16(unit);
  return filer->filerStatus();
}

// Single reads are not checked; the filer's status at the end answers for them together. Fields
// are stored along the way, so after an error the header can hold a mix of old and new values.
Acad::ErrorStatus AcDbDatabase::dwgInHeader(AcDbDwgFiler* filer, bool withUnits) {
  Adesk::UInt64 seed = 0;
  filer->readUInt64(&seed);
  for (AcDbObjectId& id : tables_) {
    AcDbHardOwnershipId table;
    filer->readHardOwnershipId(&table);
    id = table;
  }
  AcDbHardOwnershipId nod;
  filer->readHardOwnershipId(&nod);
  namedObjects_ = nod;
  Header& h = header_;
  AcDbHardPointerId clayer, celtype, textstyle, dimstyle;
  Adesk::UInt32 color = 0;
  Adesk::Int16 weight = 0;
  filer->readBoolean(&h.tilemode);
  filer->readInt16(&h.cvport);
  filer->readHardPointerId(&clayer);
  filer->readHardPointerId(&celtype);
  filer->readHardPointerId(&textstyle);
  filer->readHardPointerId(&dimstyle);
  filer->readUInt32(&color);
  filer->readDouble(&h.celtscale);
  filer->readDouble(&h.ltscale);
  filer->readDouble(&h.textsize);
  filer->readDouble(&h.plinewid);
  filer->readDouble(&h.pdsize);
  filer->readInt16(&weight);
  filer->readBoolean(&h.plinegen);
  filer->readInt16(&h.pdmode);
  filer->readPoint3d(&h.insbase);
  if (withUnits) {
    // The units go through a scratch header so that each one passes the range check of its setter.
    // A stored lunits of 9, for example, is outside 1 to 5, so setLunits refuses it and a fresh
    // header keeps 2.
    Header units;
    for (Adesk::Int16* unit : {&units.insunits, &units.measurement, &units.lunits, &units.luprec,
                               &units.aunits, &units.auprec})
      filer->readInt16(unit);
    // Values out of range keep the defaults.
    setInsunits(units.insunits);
    setMeasurement(units.measurement);
    setLunits(units.lunits);
    setLuprec(units.luprec);
    setAunits(units.aunits);
    setAuprec(units.auprec);
  }
  h.clayer = clayer;
  h.celtype = celtype;
  h.textstyle = textstyle;
  h.dimstyle = dimstyle;
  h.cecolor.setColor(color);
  h.celweight = static_cast<AcDb::LineWeight>(weight);
  if (seed > AcDbStubTable::kMaxHandle) return Acad::eBrokenHandle;
  // The seed is only ever raised. If the file says 40 but a stub with handle 50 has already moved
  // it to 51, it stays 51; lowering it would give out handles that are in use.
  if (seed > handseed_) handseed_ = seed;
  return filer->filerStatus();
}

AcDbStub* AcDbDatabase::newStub(std::uint64_t handle) {
  AcDbStub* stub = ids_.add(handle);
  // Keeps the seed above the new handle: adding handle 1 to an empty database moves it from 1 to
  // 2.
  if (handle >= handseed_) handseed_ = handle + 1;
  return stub;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object) {
  AcDbObjectId id;
  return addAcDbObject(id, object);
}

// The errors are all found before anything changes, so after a failure the object still belongs to
// the caller; after success the database deletes it.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
  if (!object) return Acad::eNullObjectPointer;
  if (object->isDBRO()) return Acad::eAlreadyInDb;
  // The highest handle can still be given out; that moves the seed one past the limit, and the
  // next call stops here.
  if (handseed_ > AcDbStubTable::kMaxHandle) return Acad::eOutOfMemory;
  AcDbStub* stub = newStub(handseed_);
  stub->object = object;
  object->stub_ = stub;
  id = AcDbObjectId(stub);
  acdbSetDbmod(this, 1);
  // The undo history hears of the object before the reactors do, so changes a reactor makes in
  // response are recorded after the addition.
  acdbUndoHistory(this)->objectAdded(id);
  for (AcDbDatabaseReactor* reactor : reactors_) reactor->objectAppended(this, object);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                                const AcDbHandle& handle, Adesk::UInt32) {
  if (handle.isNull()) return Acad::eNullHandle;
  // A handle above the limit is only looked up, even when creation was asked for; if it is not
  // there the answer is eInvalidInput instead of a new stub.
  if (!createIfNotFound || handle.value() > AcDbStubTable::kMaxHandle) {
    if (AcDbStub* stub = ids_.find(handle.value())) {
      id = AcDbObjectId(stub);
      return Acad::eOk;
    }
    return createIfNotFound ? Acad::eInvalidInput : Acad::eUnknownHandle;
  }
  bool added = false;
  id = AcDbObjectId(ids_.findOrAdd(handle.value(), added));
  // With the seed at 10, a new handle 42 moves it to 43, so addAcDbObject cannot give 42 to
  // another object. A handle that was already there leaves the seed alone.
  if (added && handle.value() >= handseed_) handseed_ = handle.value() + 1;
  return Acad::eOk;
}

// ---- default drawing

namespace {
// Adds a record to a table of the new drawing and closes it.
template <class Table, class Record>
AcDbObjectId addRecord(Table* table, Record* record, const wchar_t* name) {
  AcDbObjectId id;
  // Named before it is added, so the table receives a record that already has its name.
  record->setName(name);
  table->add(id, record);
  record->close();
  return id;
}

template <class Table>
AcDbObjectId addTable(AcDbDatabase* db, AcDbObjectId owner) {
  auto* table = new Table;
  AcDbObjectId id;
  db->addAcDbObject(id, table);
  table->setOwnerId(owner);
  table->close();
  return id;
}

template <class T>
T* objectAs(AcDbObjectId id) {
  return T::cast(acdbObjectOf(id));
}
}  // namespace

// Runs on an empty database, where each addition takes the next handle: the block table gets 1,
// the layer table 2, on to 9 for the dimension styles and 10 for the dictionary. This order
// differs from TableIndex, which has linetypes before text styles, and changing it changes the
// handles of new drawings.
void AcDbDatabase::buildDefaultDrawing() {
  // The first handles are the tables and the named-object dictionary, in a fixed order.
  tables_[kBlocks] = addTable<AcDbBlockTable>(this, {});
  tables_[kLayers] = addTable<AcDbLayerTable>(this, {});
  tables_[kTextStyles] = addTable<AcDbTextStyleTable>(this, {});
  tables_[kLinetypes] = addTable<AcDbLinetypeTable>(this, {});
  tables_[kViews] = addTable<AcDbViewTable>(this, {});
  tables_[kUcs] = addTable<AcDbUCSTable>(this, {});
  tables_[kViewports] = addTable<AcDbViewportTable>(this, {});
  tables_[kRegApps] = addTable<AcDbRegAppTable>(this, {});
  tables_[kDimStyles] = addTable<AcDbDimStyleTable>(this, {});
  auto* nod = new AcDbDictionary;
  addAcDbObject(namedObjects_, nod);
  nod->close();

  // Tables are reached directly here: nothing else holds them open yet.
  auto open = [](AcDbObject* obj) { obj->mode_ = AcDb::kForWrite; };
  // Each open needs its shut; without it the table would stay marked as open for write after the
  // build.
  auto shut = [](AcDbObject* obj) { obj->mode_ = AcDb::kNotOpen; };

  // Linetypes come before layers because layer 0 takes the id in continuous_, which is null until
  // this block has run.
  auto* linetypes = objectAs<AcDbLinetypeTable>(tables_[kLinetypes]);
  open(linetypes);
  byBlock_ = addRecord(linetypes, new AcDbLinetypeTableRecord, L"ByBlock");
  byLayer_ = addRecord(linetypes, new AcDbLinetypeTableRecord, L"ByLayer");
  auto* continuous = new AcDbLinetypeTableRecord;
  continuous->setComments(L"Solid line");
  continuous_ = addRecord(linetypes, continuous, L"Continuous");
  shut(linetypes);

  auto* layers = objectAs<AcDbLayerTable>(tables_[kLayers]);
  open(layers);
  auto* zero = new AcDbLayerTableRecord;
  zero->setLinetypeObjectId(continuous_);
  layerZero_ = addRecord(layers, zero, L"0");
  shut(layers);

  auto* styles = objectAs<AcDbTextStyleTable>(tables_[kTextStyles]);
  open(styles);
  auto* standard = new AcDbTextStyleTableRecord;
  standard->setFileName(L"txt");
  header_.textstyle = addRecord(styles, standard, L"Standard");
  shut(styles);

  auto* apps = objectAs<AcDbRegAppTable>(tables_[kRegApps]);
  open(apps);
  addRecord(apps, new AcDbRegAppTableRecord, L"ACAD");
  shut(apps);

  auto* viewports = objectAs<AcDbViewportTable>(tables_[kViewports]);
  open(viewports);
  addRecord(viewports, new AcDbViewportTableRecord, L"*Active");
  shut(viewports);

  auto* dimstyles = objectAs<AcDbDimStyleTable>(tables_[kDimStyles]);
  open(dimstyles);
  header_.dimstyle = addRecord(dimstyles, new AcDbDimStyleTableRecord, L"Standard");
  shut(dimstyles);

  auto* blocks = objectAs<AcDbBlockTable>(tables_[kBlocks]);
  open(blocks);
  modelSpace_ = addRecord(blocks, new AcDbBlockTableRecord, ACDB_MODEL_SPACE);
  paperSpace_ = addRecord(blocks, new AcDbBlockTableRecord, ACDB_PAPER_SPACE);
  shut(blocks);

  header_.clayer = layerZero_;
  header_.celtype = byLayer_;
  // Comes last, when the model and paper space blocks and the named-object dictionary are in
  // place.
  acdbAddMissingLayouts(this);
}

// The header record holds the table ids but not these, so they are looked up by name. The names
// must stay the same as those buildDefaultDrawing gives its records.
void AcDbDatabase::findStandardRecords() {
  modelSpace_ = acdbSymbolLookup(tables_[kBlocks], ACDB_MODEL_SPACE);
  paperSpace_ = acdbSymbolLookup(tables_[kBlocks], ACDB_PAPER_SPACE);
  layerZero_ = acdbSymbolLookup(tables_[kLayers], L"0");
  byLayer_ = acdbSymbolLookup(tables_[kLinetypes], L"ByLayer");
  byBlock_ = acdbSymbolLookup(tables_[kLinetypes], L"ByBlock");
  continuous_ = acdbSymbolLookup(tables_[kLinetypes], L"Continuous");
}

// ---- tables

Acad::ErrorStatus AcDbDatabase::openTable(TableIndex index, AcDbSymbolTable*& table,
                                          AcDb::OpenMode mode) {
  return acdbOpenObject(table, tables_[index], mode);
}

// The pointer is cleared first, so a caller that gets eNullObjectId also holds null. That is the
// answer in an empty database whose file has not been read yet.
template <class T>
Acad::ErrorStatus AcDbDatabase::openTableAs(TableIndex index, T*& table, AcDb::OpenMode mode) {
  table = nullptr;
  if (tables_[index].isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(table, tables_[index], mode);
}

// The getters from here on differ only in index and class. The two must agree with what
// buildDefaultDrawing stores in that slot.
Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& t, AcDb::OpenMode m) {
  return openTableAs(kBlocks, t, m);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& t, AcDb::OpenMode m) {
  return openTableAs(kLayers, t, m);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) {
  return openTableAs(kLinetypes, t, m);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) {
  return openTableAs(kTextStyles, t, m);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& t, AcDb::OpenMode m) {
  return openTableAs(kRegApps, t, m);
}
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& t, AcDb::OpenMode m) {
  return openTableAs(kViews, t, m);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& t, AcDb::OpenMode m) {
  return openTableAs(kUcs, t, m);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& t, AcDb::OpenMode m) {
  return openTableAs(kViewports, t, m);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) {
  return openTableAs(kDimStyles, t, m);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict,
                                                          AcDb::OpenMode mode) {
  dict = nullptr;
  // Null as long as the database is empty, before a drawing is built or read.
  if (namedObjects_.isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(dict, namedObjects_, mode);
}

bool AcDbDatabase::isRegisteredApp(const wchar_t* name) const {
  return !acdbSymbolLookup(tables_[kRegApps], name).isNull();
}

// ---- header

AcDbObjectId AcDbDatabase::currentSpaceId() const {
  // Paper space needs both conditions: TILEMODE off and CVPORT 1. With the defaults, on and 2, the
  // answer is model space; turning TILEMODE off while CVPORT is 2 still gives model space.
  return header_.tilemode || header_.cvport != 1 ? modelSpace_ : paperSpace_;
}

Acad::ErrorStatus AcDbDatabase::setCvport(Adesk::Int16 viewport) {
  if (viewport < 1) return Acad::eInvalidInput;
  header_.cvport = viewport;
  return Acad::eOk;
}

namespace {
// A header id must name a live record of the given table.
Acad::ErrorStatus checkRecord(AcDbObjectId table, AcDbObjectId record) {
  if (record.isNull()) return Acad::eNullObjectId;
  if (record.isErased()) return Acad::eWasErased;
  auto* rec = AcDbSymbolTableRecord::cast(acdbObjectOf(record));
  // Comparing the owner with the table's id turns away records of another table as well as records
  // of the same kind of table in another drawing.
  if (!rec || rec->ownerId() != table) return Acad::eWrongObjectType;
  return Acad::eOk;
}
}  // namespace

// Like the three setters after it, this changes the header only once the record has passed the
// check, so a refused id leaves the current value in place.
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer) {
  if (Acad::ErrorStatus es = checkRecord(tables_[kLayers], layer); es != Acad::eOk) return es;
  header_.clayer = layer;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetype) {
  if (Acad::ErrorStatus es = checkRecord(tables_[kLinetypes], linetype); es != Acad::eOk) return es;
  header_.celtype = linetype;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId style) {
  if (Acad::ErrorStatus es = checkRecord(tables_[kTextStyles], style); es != Acad::eOk) return es;
  header_.textstyle = style;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId style) {
  if (Acad::ErrorStatus es = checkRecord(tables_[kDimStyles], style); es != Acad::eOk) return es;
  header_.dimstyle = style;
  return Acad::eOk;
}

namespace {
Acad::ErrorStatus setPositive(double& field, double value) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // value <= 0 would let NaN through.
  if (!(value > 0)) return Acad::eInvalidInput;
  field = value;
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::setCeltscale(double s) { return setPositive(header_.celtscale, s); }
Acad::ErrorStatus AcDbDatabase::setLtscale(double s) { return setPositive(header_.ltscale, s); }
Acad::ErrorStatus AcDbDatabase::setTextsize(double s) { return setPositive(header_.textsize, s); }

Acad::ErrorStatus AcDbDatabase::setPlinewid(double width) {
  // Zero is allowed here, unlike in setPositive, and is the default width; NaN still fails the
  // comparison.
  if (!(width >= 0)) return Acad::eInvalidInput;
  header_.plinewid = width;
  return Acad::eOk;
}

// ---- index upkeep

void AcDbDatabase::objectChanged(AcDbObject* object) {
  acdbSetDbmod(this, 1);
  // An erased object is not put back into the spatial index by a later change, though the reactors
  // are still told of it.
  if (!object->isErased()) AcDbBlockTableRecord::followObject(object, true);
  for (AcDbDatabaseReactor* reactor : reactors_) reactor->objectModified(this, object);
}

void AcDbDatabase::objectErased(AcDbObject* object, bool erasing) {
  acdbSetDbmod(this, 1);
  // Also called when an erase is undone: erasing is then false, and the object is followed in the
  // index again.
  AcDbBlockTableRecord::followObject(object, !erasing);
  for (AcDbDatabaseReactor* reactor : reactors_) reactor->objectErased(this, object, erasing);
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) {
  // A null or a reactor already in the list is ignored without an error, so one removeReactor is
  // enough however often it was added.
  if (reactor && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
    reactors_.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) {
  // Removing a reactor that is not in the list does nothing. The list holds plain pointers, so a
  // reactor has to be removed before it is deleted.
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}
