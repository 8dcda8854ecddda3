// AcDbDictionary: objects filed under names (case-insensitive), owned by the dictionary.
#pragma once

#include <string>
#include <vector>

#include "host/db/object.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDictionary);

  // The entry of that name; eKeyNotFound when none (erased entries are gone).
  Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id) const;
  Acad::ErrorStatus getAt(const wchar_t* name, AcDbObject*& object, AcDb::OpenMode mode) const;
  bool has(const wchar_t* name) const;
  bool has(AcDbObjectId id) const;
  // The name of an entry; eKeyNotFound when the id is none of this dictionary's.
  Acad::ErrorStatus nameAt(AcDbObjectId id, std::wstring& name) const;
  int numEntries() const;

  // Files an object under a name. A new object is added to the database (and stays open for
  // write); an entry already under the name is replaced and erased.
  Acad::ErrorStatus setAt(const wchar_t* name, AcDbObject* object, AcDbObjectId& id);
  // Takes an entry out (it stays in the database, without owner).
  Acad::ErrorStatus remove(const wchar_t* name);
  Acad::ErrorStatus remove(const wchar_t* name, AcDbObjectId& id);
  Acad::ErrorStatus remove(AcDbObjectId id);
  Acad::ErrorStatus setName(const wchar_t* oldName, const wchar_t* newName);

  // A new iterator over the entries in the order they were filed; the caller deletes it.
  AcDbDictionaryIterator* newIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Entries go out by name and handle; reading them is the DXF reader's (it knows the handles).
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Entry {
    std::wstring name;
    AcDbObjectId id;
  };

 private:
  // The live entry of a name, or null.
  const Entry* find(const wchar_t* name) const;
  std::vector<Entry> entries_;
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries);
  bool done() const { return pos_ >= entries_.size(); }
  bool next();
  const wchar_t* name() const { return done() ? nullptr : entries_[pos_].name.c_str(); }
  AcDbObjectId objectId() const { return done() ? AcDbObjectId::kNull : entries_[pos_].id; }
  Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode) const;

 private:
  void skipErased();
  std::vector<AcDbDictionary::Entry> entries_;
  std::size_t pos_ = 0;
};
