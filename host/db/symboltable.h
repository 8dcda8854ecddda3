// Symbol tables: named records (blocks, layers, linetypes, ...) with lookup and iteration.
#pragma once

#include <string>
#include <vector>

#include "host/db/object.h"
#include "host/db/symbol_name_index.h"

class AcDbSymbolTableRecord;
class AcDbSymbolTableIterator;

class AcDbSymbolTable : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSymbolTable);

  // The id of the record of that name (case-insensitive); eKeyNotFound when none.
  Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const wchar_t* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  bool has(const wchar_t* name) const;
  bool has(AcDbObjectId id) const;
  // Adds a new record; the table must be open for write, the record must have a valid name not
  // yet in the table and be of the table's kind. The record stays open for write.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
  // A new iterator; the caller deletes it.
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // The record ids in table order (erased ones included).
  const std::vector<AcDbObjectId>& recordIds() const { return records_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 protected:
  // The class of the records this table accepts.
  virtual AcRxClass* recordClass() const;
  // A new iterator of the table's kind over a snapshot of the ids.
  virtual AcDbSymbolTableIterator* makeIterator(std::vector<AcDbObjectId> ids) const;
  // Gives a record just added, still open for write, what every record of the table must have.
  virtual void completeAddedRecord(AcDbSymbolTableRecord*) {}

 private:
  friend AcDbObjectId acdbSymbolLookup(AcDbObjectId table, const wchar_t* name);
  // The first live record of the name, else (getErased) the first erased one.
  bool findNamed(const wchar_t* name, bool getErased, AcDbObjectId& id) const;

  std::vector<AcDbObjectId> records_;
  SymbolNameIndex byName_;
};

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

  // A new copy of the name (free it with delete[]).
  Acad::ErrorStatus getName(wchar_t*& name) const;
  // The name, valid while the record is open.
  Acad::ErrorStatus getName(const wchar_t*& name) const;
  Acad::ErrorStatus getName(std::wstring& name) const;
  // Refuses empty names, names with any of <>/\":;?*|,=` and a name another record has.
  Acad::ErrorStatus setName(const wchar_t* name);
  // Dependent on an external reference ("XREF|NAME").
  bool isDependent() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Reads the name (group 2) and skips what it does not know.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The name without the open check (the database's own lookups).
  const std::wstring& nameRef() const { return name_; }

 private:
  std::wstring name_;
};

class AcDbSymbolTableIterator {
 public:
  // Walks a snapshot of record ids.
  explicit AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                              bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

 protected:
  void skipErased(bool forward);

  std::vector<AcDbObjectId> ids_;  // a snapshot taken when the iterator was made
  long pos_ = 0;
};

// Typed forms shared by every table: lookups and iterators that hand out the record's class.
template <class Record>
class AcDbSymbolTableIteratorOf : public AcDbSymbolTableIterator {
 public:
  using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
  using AcDbSymbolTableIterator::getRecord;
  Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode, bool openErased = false) const {
    AcDbObjectId id;
    record = nullptr;
    if (Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErased);
  }
};

template <class Record>
class AcDbSymbolTableOf : public AcDbSymbolTable {
 public:
  using Iterator = AcDbSymbolTableIteratorOf<Record>;
  using AcDbSymbolTable::add;
  using AcDbSymbolTable::getAt;
  using AcDbSymbolTable::newIterator;
  Acad::ErrorStatus getAt(const wchar_t* name, Record*& record, AcDb::OpenMode mode,
                          bool openErased = false) const {
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getAt(name, id, openErased); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErased);
  }
  Acad::ErrorStatus add(Record* record) { return AcDbSymbolTable::add(record); }
  Acad::ErrorStatus add(AcDbObjectId& id, Record* record) {
    return AcDbSymbolTable::add(id, record);
  }
  Acad::ErrorStatus newIterator(Iterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const {
    AcDbSymbolTableIterator* it = nullptr;
    Acad::ErrorStatus es = AcDbSymbolTable::newIterator(it, atBeginning, skipDeleted);
    iterator = static_cast<Iterator*>(it);  // made by makeIterator below
    return es;
  }

 protected:
  AcRxClass* recordClass() const override { return Record::desc(); }
  AcDbSymbolTableIterator* makeIterator(std::vector<AcDbObjectId> ids) const override {
    return new Iterator(std::move(ids));
  }
};

// The name of a symbol-table record, read without opening it ("" for a null or unknown id).
std::wstring acdbSymbolName(AcDbObjectId record);
// The live record of that name in a table, read without opening it (null when none).
AcDbObjectId acdbSymbolLookup(AcDbObjectId table, const wchar_t* name);
// Case-insensitive comparison of two names.
bool acdbNamesEqual(const wchar_t* a, const wchar_t* b);
