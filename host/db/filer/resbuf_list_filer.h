// Filers over definition lists: an object writes its DXF groups into a result-buffer chain and
// reads them back from one, as entget and entmod hand them to programs. In the lists, groups
// that name objects (330 to 369, 390 to 399, 480 and 481) hold entity names; through the filer
// an object sees them as handle texts, as it does in a DXF file.
#pragma once

#include "host/db/filer/dxffiler.h"

// Collects what an object writes, in order, as a chain.
class ResbufListWriter : public AcDbDxfFiler {
 public:
  explicit ResbufListWriter(AcDbDatabase* db) : db_(db) {}
  ~ResbufListWriter() override;

  AcDbDatabase* database() const override { return db_; }
  AcDb::FilerType filerType() const override { return AcDb::kCopyFiler; }
  Acad::ErrorStatus readResBuf(resbuf*) override { return fail(Acad::eNotApplicable); }
  Acad::ErrorStatus pushBackItem() override { return fail(Acad::eNotApplicable); }
  Acad::ErrorStatus writeResBuf(const resbuf& item) override;
  bool atEOF() const override { return false; }
  bool atEndOfObject() const override { return false; }

  // Appends a copy of a group of the caller's as it is (entity names stay names).
  Acad::ErrorStatus append(const resbuf& item);
  // Appends copies of a whole chain as it is (entity names stay names).
  Acad::ErrorStatus appendChain(const resbuf* chain);
  // Hands the chain written so far to the caller.
  resbuf* take();

 private:
  void link(resbuf* item);
  AcDbDatabase* db_;
  resbuf* head_ = nullptr;
  resbuf** tail_ = &head_;
};

// Gives the groups of a chain from `first` up to (not including) `end`, one by one; values are
// new[] copies that the reader releases with releaseValue.
class ResbufListReader : public AcDbDxfFiler {
 public:
  ResbufListReader(AcDbDatabase* db, const resbuf* first, const resbuf* end = nullptr)
      : db_(db), at_(first), end_(end) {}

  AcDbDatabase* database() const override { return db_; }
  Acad::ErrorStatus readResBuf(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  Acad::ErrorStatus writeResBuf(const resbuf&) override { return fail(Acad::eNotApplicable); }
  bool atEOF() const override { return at_ == end_; }
  bool atEndOfObject() const override { return at_ == end_; }

 private:
  AcDbDatabase* db_;
  const resbuf* at_;
  const resbuf* end_;
  const resbuf* last_ = nullptr;
};

// True for the group codes whose values name objects.
bool acdbIsObjectNameGroup(int code);
