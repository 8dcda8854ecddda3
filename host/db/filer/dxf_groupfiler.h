// The DXF filer an object reads its groups through: the groups of one object, decoded.
#pragma once

#include <span>

#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/filer/dxffiler.h"

class DxfGroupFiler : public AcDbDxfFiler {
public:
  // `groups` (without the leading 0 group) and `codec` must outlive the filer.
  DxfGroupFiler(std::span<const DxfGroup> groups, const DxfTextCodec& codec, AcDbDatabase* db)
      : groups_(groups), codec_(codec), db_(db) {}

  AcDbDatabase* database() const override { return db_; }
  // Points come as one group (x with the y and z that follow it); strings are new[] copies.
  Acad::ErrorStatus readResBuf(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  Acad::ErrorStatus writeResBuf(const resbuf&) override { return fail(Acad::eNotApplicable); }
  bool atEOF() const override { return at_ >= groups_.size(); }
  bool atEndOfObject() const override { return at_ >= groups_.size(); }

private:
  std::span<const DxfGroup> groups_;
  const DxfTextCodec& codec_;
  AcDbDatabase* db_;
  std::size_t at_ = 0;
  std::size_t last_ = 0;
};

// Fills `item` from the group at `at` (advancing past a point's y and z); strings are new[].
std::size_t dxfGroupToResbuf(std::span<const DxfGroup> groups, std::size_t at,
                             const DxfTextCodec& codec, resbuf& item);
