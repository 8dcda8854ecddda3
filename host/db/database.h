// AcDbDatabase: one drawing: its objects by id and handle, symbol tables, dictionaries, header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/db/adesk.h"
#include "host/db/dbdate.h"
#include "host/db/dbdefs.h"
#include "host/db/dwg_version.h"
#include "host/db/idmapping.h"
#include "host/db/objectid.h"
#include "host/db/stub.h"
#include "host/db/stubtable.h"
#include "host/ge/point3d.h"
#include "host/gi/color.h"
#include "host/rx/rxobject.h"

class AcDbObject;
class AcDbIdMapping;
class AcGeMatrix3d;
class AcDbEntity;
class AcDbDictionary;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbRegAppTable;
class AcDbViewTable;
class AcDbUCSTable;
class AcDbViewportTable;
class AcDbDimStyleTable;
class AcDbDwgFiler;
class AcDbUndoHistory;

std::uint64_t acdbSerialOfDatabase(const AcDbDatabase* db);

class AcDbDatabase;

// Told of the changes of a drawing's objects as they happen (a window redraws after them).
class AcDbDatabaseReactor {
 public:
  virtual ~AcDbDatabaseReactor() = default;
  virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
  virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erased*/) {}
};

class AcDbDatabase : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDatabase);

  // A new drawing; with buildDefaultDrawing its tables hold the standard records, otherwise it
  // is empty and waits for readDwgFile.
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // Objects. Adding gives a new object its id and next handle; the database owns it then.
  Acad::ErrorStatus addAcDbObject(AcDbObject* object);
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
  // The id of a handle; with createIfNotFound a new id waits for its object (file reading).
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                    const AcDbHandle& handle, Adesk::UInt32 xRefId = 0);
  // The next handle the database will give.
  AcDbHandle handseed() const { return AcDbHandle(handseed_); }
  // Number of ids the database holds (erased included).
  std::size_t approxNumObjects() const { return ids_.size(); }

  // Loads the linetypes whose names match ltName (`*` and `?`, case ignored) from a linetype
  // file into the linetype table; one already in the drawing stays as it is. eFileNotFound when
  // the file cannot be read, eKeyNotFound when it holds no such linetype, eDuplicateKey when
  // every match was already there.
  Acad::ErrorStatus loadLineTypeFile(const wchar_t* ltName, const wchar_t* fileName);

  // Symbol tables.
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m) {
    return getBlockTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m) {
    return getLayerTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) {
    return getLinetypeTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) {
    return getTextStyleTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m) {
    return getRegAppTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbViewTable*& t, AcDb::OpenMode m) {
    return getViewTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& t, AcDb::OpenMode m) { return getUCSTable(t, m); }
  Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& t, AcDb::OpenMode m) {
    return getViewportTable(t, m);
  }
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) {
    return getDimStyleTable(t, m);
  }
  AcDbObjectId blockTableId() const { return tables_[kBlocks]; }
  AcDbObjectId layerTableId() const { return tables_[kLayers]; }
  AcDbObjectId linetypeTableId() const { return tables_[kLinetypes]; }
  AcDbObjectId textStyleTableId() const { return tables_[kTextStyles]; }
  AcDbObjectId regAppTableId() const { return tables_[kRegApps]; }
  AcDbObjectId viewTableId() const { return tables_[kViews]; }
  AcDbObjectId UCSTableId() const { return tables_[kUcs]; }
  AcDbObjectId viewportTableId() const { return tables_[kViewports]; }
  AcDbObjectId dimStyleTableId() const { return tables_[kDimStyles]; }

  // The named-object dictionary, root of the drawing's dictionaries.
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);
  AcDbObjectId namedObjectsDictionaryId() const { return namedObjects_; }
  // The material dictionary of the named-object dictionary, made when missing.
  Acad::ErrorStatus getMaterialDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode);

  // Standard records.
  AcDbObjectId modelSpaceId() const { return modelSpace_; }
  AcDbObjectId paperSpaceId() const { return paperSpace_; }
  AcDbObjectId layerZero() const { return layerZero_; }
  AcDbObjectId byLayerLinetype() const { return byLayer_; }
  AcDbObjectId byBlockLinetype() const { return byBlock_; }
  AcDbObjectId continuousLinetype() const { return continuous_; }

  // The space new entities go to: model space when TILEMODE is 1 or CVPORT is not 1.
  AcDbObjectId currentSpaceId() const;
  bool tilemode() const { return header_.tilemode; }
  Acad::ErrorStatus setTilemode(bool on) {
    header_.tilemode = on;
    return Acad::eOk;
  }
  Adesk::Int16 cvport() const { return header_.cvport; }
  Acad::ErrorStatus setCvport(Adesk::Int16 viewport);

  // Current properties that new entities take (setDatabaseDefaults).
  AcDbObjectId clayer() const { return header_.clayer; }
  Acad::ErrorStatus setClayer(AcDbObjectId layer);
  AcDbObjectId celtype() const { return header_.celtype; }
  Acad::ErrorStatus setCeltype(AcDbObjectId linetype);
  AcCmColor cecolor() const { return header_.cecolor; }
  Acad::ErrorStatus setCecolor(const AcCmColor& color) {
    header_.cecolor = color;
    return Acad::eOk;
  }
  double celtscale() const { return header_.celtscale; }
  Acad::ErrorStatus setCeltscale(double scale);
  AcDb::LineWeight celweight() const { return header_.celweight; }
  Acad::ErrorStatus setCelweight(AcDb::LineWeight weight) {
    header_.celweight = weight;
    return Acad::eOk;
  }
  double ltscale() const { return header_.ltscale; }
  Acad::ErrorStatus setLtscale(double scale);
  AcDbObjectId textstyle() const { return header_.textstyle; }
  Acad::ErrorStatus setTextstyle(AcDbObjectId style);
  double textsize() const { return header_.textsize; }
  Acad::ErrorStatus setTextsize(double size);
  AcDbObjectId dimstyle() const { return header_.dimstyle; }
  Acad::ErrorStatus setDimstyle(AcDbObjectId style);
  bool plinegen() const { return header_.plinegen; }
  Acad::ErrorStatus setPlinegen(bool on) {
    header_.plinegen = on;
    return Acad::eOk;
  }
  double plinewid() const { return header_.plinewid; }
  Acad::ErrorStatus setPlinewid(double width);
  Adesk::Int16 pdmode() const { return header_.pdmode; }
  Acad::ErrorStatus setPdmode(Adesk::Int16 mode) {
    header_.pdmode = mode;
    return Acad::eOk;
  }
  double pdsize() const { return header_.pdsize; }
  Acad::ErrorStatus setPdsize(double size) {
    header_.pdsize = size;
    return Acad::eOk;
  }
  AcGePoint3d insbase() const { return header_.insbase; }
  Acad::ErrorStatus setInsbase(const AcGePoint3d& p) {
    header_.insbase = p;
    return Acad::eOk;
  }
  // Units: INSUNITS (0 none, 4 mm, 6 m, up to 20), MEASUREMENT (0 imperial, 1 metric), the
  // linear (LUNITS 1-5) and angular (AUNITS 0-4) formats and their precisions (0-8).
  Adesk::Int16 insunits() const { return header_.insunits; }
  Acad::ErrorStatus setInsunits(Adesk::Int16 units) {
    return setInRange(header_.insunits, units, 0, 20);
  }
  Adesk::Int16 measurement() const { return header_.measurement; }
  Acad::ErrorStatus setMeasurement(Adesk::Int16 value) {
    return setInRange(header_.measurement, value, 0, 1);
  }
  Adesk::Int16 lunits() const { return header_.lunits; }
  Acad::ErrorStatus setLunits(Adesk::Int16 format) {
    return setInRange(header_.lunits, format, 1, 5);
  }
  Adesk::Int16 luprec() const { return header_.luprec; }
  Acad::ErrorStatus setLuprec(Adesk::Int16 digits) {
    return setInRange(header_.luprec, digits, 0, 8);
  }
  Adesk::Int16 aunits() const { return header_.aunits; }
  Acad::ErrorStatus setAunits(Adesk::Int16 format) {
    return setInRange(header_.aunits, format, 0, 4);
  }
  Adesk::Int16 auprec() const { return header_.auprec; }
  Acad::ErrorStatus setAuprec(Adesk::Int16 digits) {
    return setInRange(header_.auprec, digits, 0, 8);
  }

  // Objects between databases (their ownership followed, the records they name matched by
  // name or brought along). Entities are added to `owner` (a block) in the map's destination.
  // An object whose class gives no clone is left out; the first error of a clone is answered.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                     AcDbIdMapping& map, bool deferXlation = false);
  Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId owner,
                                       AcDbIdMapping& map,
                                       AcDb::DuplicateRecordCloning drc = AcDb::kDrcIgnore,
                                       bool deferXlation = false);
  // A new database (the caller deletes it) of the entities with `base` as its insertion base,
  // of a block's entities, or of the whole drawing.
  Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids,
                           const AcGePoint3d& base);
  Acad::ErrorStatus wblock(AcDbDatabase*& output, AcDbObjectId blockId);
  Acad::ErrorStatus wblock(AcDbDatabase*& output);
  // The purge filter: leaves in `ids` only the records nothing in the drawing uses. Kept are the
  // current layer, linetype, text and dimension styles, layer 0, the fixed linetypes, the
  // "Standard" text and dimension styles, the layouts' and anonymous blocks, and what an entity
  // of any block (layer, linetype, block, text or dimension style) or a layer (its linetype)
  // names; records of another drawing and erased ones go too.
  Acad::ErrorStatus purge(AcDbObjectIdArray& ids);
  // Defines (or defines again) the block `blockName` from the source's model space, with the
  // source's insertion base as its origin; or adds the source's model space, transformed, to
  // this model space.
  Acad::ErrorStatus insert(AcDbObjectId& blockId, const wchar_t* blockName, AcDbDatabase* source,
                           bool preserveSourceDatabase = true);
  Acad::ErrorStatus insert(const AcGeMatrix3d& xform, AcDbDatabase* source,
                           bool preserveSourceDatabase = true);

  // Drawing files.
  // Reads a drawing file into this empty database; the file is not changed. eFileNotFound,
  // eDwgCRCDoesNotMatch (damaged), eUnknownDwgVersion (newer format), eDwgNotRecoverable, ...
  Acad::ErrorStatus readDwgFile(const wchar_t* fileName);
  // Writes the drawing through a temporary file renamed over the target.
  Acad::ErrorStatus saveAs(const wchar_t* fileName);
  // The same for a caller that names a version and whether the old file is kept (one format;
  // no backup is kept).
  Acad::ErrorStatus saveAs(const wchar_t* fileName, bool bakAndRename,
                           AcDb::AcDbDwgVersion version);
  // Saves to the file the drawing was read from or last saved as.
  Acad::ErrorStatus save();
  const wchar_t* originalFileName() const { return fileName_.c_str(); }
  // When the drawing was made or last saved, in universal time (kept while it is open).
  AcDbDate tduupdate() const { return updated_; }
  // Why the last readDwgFile or saveAs failed, as a sentence; empty after success.
  const std::wstring& fileErrorMessage() const { return fileError_; }

  // Reactors are not owned; one added twice is told once.
  void addReactor(AcDbDatabaseReactor* reactor);
  void removeReactor(AcDbDatabaseReactor* reactor);

 private:
  friend class AcDbObject;
  friend class AcDbDrawingFileReader;
  friend class AcDbDrawingFileWriter;
  friend class AcDbBlockTableRecord;
  friend class AcDbLayoutManager;
  friend class AcDbUndoHistory;
  friend std::uint64_t acdbSerialOfDatabase(const AcDbDatabase* db);
  friend AcDbUndoHistory* acdbUndoHistory(const AcDbDatabase* db);
  friend int acdbDbmod(const AcDbDatabase* db);
  friend void acdbSetDbmod(const AcDbDatabase* db, int value);
  friend void acdbForgetChanges(const AcDbDatabase* db);

  enum TableIndex {
    kBlocks,
    kLayers,
    kLinetypes,
    kTextStyles,
    kRegApps,
    kViews,
    kUcs,
    kViewports,
    kDimStyles,
    kTableCount
  };

  struct Header {
    bool tilemode = true;
    Adesk::Int16 cvport = 2;
    AcDbObjectId clayer, celtype, textstyle, dimstyle;
    AcCmColor cecolor;
    double celtscale = 1.0, ltscale = 1.0, textsize = 2.5, plinewid = 0.0, pdsize = 0.0;
    AcDb::LineWeight celweight = AcDb::kLnWtByLayer;
    bool plinegen = false;
    Adesk::Int16 pdmode = 0;
    AcGePoint3d insbase;
    Adesk::Int16 insunits = 0, measurement = 1, lunits = 2, luprec = 4, aunits = 0, auprec = 0;
    bool operator==(const Header&) const = default;
  };

  static Acad::ErrorStatus setInRange(Adesk::Int16& field, Adesk::Int16 value, int low, int high) {
    if (value < low || value > high) return Acad::eInvalidInput;
    field = value;
    return Acad::eOk;
  }

  AcDbStub* newStub(std::uint64_t handle);
  // Keeps the spatial index of an entity's space up to date.
  void objectChanged(AcDbObject* object);
  void objectErased(AcDbObject* object, bool erasing);
  // True when the registered-application table has a live record of that name.
  bool isRegisteredApp(const wchar_t* name) const;
  void buildDefaultDrawing();
  Acad::ErrorStatus openTable(TableIndex index, AcDbSymbolTable*& table, AcDb::OpenMode mode);
  template <class T>
  Acad::ErrorStatus openTableAs(TableIndex index, T*& table, AcDb::OpenMode mode);
  // Finds the standard records after a drawing was read.
  void findStandardRecords();
  // The header variables and the table ids as one record of the drawing file.
  Acad::ErrorStatus dwgOutHeader(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInHeader(AcDbDwgFiler* filer, bool withUnits);
  // Deletes every object and id (a failed read leaves the database empty).
  void clearAll();
  // Brings every block's spatial index up to date after reading.
  void rebuildIndexes();

  AcDbStubTable ids_{this};
  std::uint64_t handseed_ = 1;
  std::uint64_t serial_ = 0;
  AcDbObjectId tables_[kTableCount];
  AcDbObjectId namedObjects_;
  AcDbObjectId modelSpace_, paperSpace_, layerZero_, byLayer_, byBlock_, continuous_;
  Header header_;
  std::wstring fileName_;
  AcDbDate updated_{AcDbDate::kInitUniversalTime};
  std::wstring fileError_;
  std::vector<AcDbDatabaseReactor*> reactors_;
  // What the drawing's commands changed and DBMOD (host/db/undo_history.h): they go with it.
  mutable std::unique_ptr<AcDbUndoHistory> undoHistory_;
  mutable int dbmod_ = 0;
};

// The database of a live serial number, or null (entity names carry the serial).
AcDbDatabase* acdbDatabaseOfSerial(std::uint64_t serial);
std::uint64_t acdbSerialOfDatabase(const AcDbDatabase* db);
