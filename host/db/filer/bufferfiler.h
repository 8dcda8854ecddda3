// DWG filers over bytes in memory: the drawing file, copies and the tests file through them.
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/filer/dwgfiler.h"

// Writes append to a buffer; reads walk a byte range. A file filer files ids as handles and
// resolves them in its database on reading; other filers file the ids as they are. Items carry
// their type tags, or are compact as drawing files keep them from format 3 on.
class AcDbBufferFiler : public AcDbDwgFiler {
 public:
  enum class Coding { kTagged, kCompact };

  // A writer appending to `out`.
  AcDbBufferFiler(std::vector<unsigned char>& out, AcDb::FilerType type, AcDbDatabase* db,
                  Coding coding = Coding::kTagged);
  // A reader of `size` bytes at `data` (not copied: they must outlive the filer).
  AcDbBufferFiler(const unsigned char* data, std::size_t size, AcDb::FilerType type,
                  AcDbDatabase* db, Coding coding = Coding::kTagged);

  AcDb::FilerType filerType() const override { return type_; }
  AcDbDatabase* database() const override { return database_; }
  // True when a reader has consumed every byte.
  bool atEnd() const { return pos_ == size_; }
  std::size_t position() const { return pos_; }
  // Bytes a reader has not consumed yet (0 for a writer). Every item takes at least one byte per
  // number it holds, so a count can be checked against it before anything is allocated.
  std::size_t remaining() const { return size_ - pos_; }

  // With `findOnly`, a reader makes no ids: a handle that has none yet reads as the null id and
  // is noted (missedId), so that several readers may share the database's ids.
  void setFindOnly(bool findOnly) { findOnly_ = findOnly; }
  bool missedId() const { return missedId_; }

  // The type tags of the items in a buffer, in order; stops at the first malformed item.
  static std::vector<AcDbDwgItemType> itemTypes(const std::vector<unsigned char>& bytes);

 protected:
  Acad::ErrorStatus putItem(AcDbDwgItemType type, const void* data, std::size_t size) override;
  Acad::ErrorStatus getItem(AcDbDwgItemType type, void* data, std::size_t size) override;
  Acad::ErrorStatus putSizedItem(AcDbDwgItemType type, const void* data, std::size_t size) override;
  Acad::ErrorStatus getSizedItem(AcDbDwgItemType type, std::vector<unsigned char>& out) override;
  Acad::ErrorStatus putId(AcDbDwgItemType type, AcDbObjectId id) override;
  Acad::ErrorStatus getId(AcDbDwgItemType type, AcDbObjectId* id) override;

 private:
  Acad::ErrorStatus expectTag(AcDbDwgItemType type);
  bool byHandle() const { return type_ == AcDb::kFileFiler; }
  bool compact() const { return coding_ == Coding::kCompact; }

  std::vector<unsigned char>* out_ = nullptr;
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  AcDb::FilerType type_;
  AcDbDatabase* database_;
  Coding coding_;
  bool findOnly_ = false;
  bool missedId_ = false;
};

// A file filer that keeps what is written, so a test can check a record's items and read it
// back.
class RecordingDwgFiler : public AcDbBufferFiler {
 public:
  explicit RecordingDwgFiler(AcDbDatabase* db = nullptr, AcDb::FilerType type = AcDb::kFileFiler)
      : AcDbBufferFiler(bytes_, type, db), database_(db), type_(type) {}
  const std::vector<unsigned char>& bytes() const { return bytes_; }
  std::vector<AcDbDwgItemType> itemTypes() const { return itemTypes(bytes_); }
  using AcDbBufferFiler::itemTypes;
  // A reader over what was written so far.
  AcDbBufferFiler reader() const {
    return AcDbBufferFiler(bytes_.data(), bytes_.size(), type_, database_);
  }

 private:
  std::vector<unsigned char> bytes_;
  AcDbDatabase* database_;
  AcDb::FilerType type_;
};
