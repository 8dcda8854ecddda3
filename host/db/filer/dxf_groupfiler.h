// The DXF filer an object reads its groups through: the groups of one object, decoded.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/db/filer/dxf_handle_map.h"
#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/filer/dxffiler.h"

// The value of a handle (hexadecimal, any case, leading zeros and blanks); 0 for text that is
// no handle.
std::uint64_t dxfHandleValue(std::string_view text);

class DxfGroupFiler : public AcDbDxfFiler {
 public:
  // `groups` (without the leading 0 group), `codec` and `handles` must outlive the filer. With
  // `handles`, groups that name objects by handle (5 and 320 to 369) come with the handle of the
  // object made of the one the file names, or 0 when none was.
  DxfGroupFiler(std::span<const DxfGroup> groups, const DxfTextCodec& codec, AcDbDatabase* db,
                const DxfHandleMap* handles = nullptr)
      : groups_(groups), codec_(codec), db_(db), handles_(handles) {}
  // Said by a reader that reads the object again once the file is read through.
  void setReadsAgainLater(bool again) { readsAgainLater_ = again; }

  AcDbDatabase* database() const override { return db_; }
  // Points come as one group (x with the y and z that follow it); strings are new[] copies.
  Acad::ErrorStatus readResBuf(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  Acad::ErrorStatus writeResBuf(const resbuf&) override { return fail(Acad::eNotApplicable); }
  bool atEOF() const override { return at_ >= groups_.size(); }
  bool atEndOfObject() const override { return at_ >= groups_.size(); }
  bool lastHandleNamedNothing() const override { return namedNothing_; }
  bool readsAgainLater() const override { return readsAgainLater_; }
  // True when a group still to be read names by handle an object that the reader has not made.
  bool namesObjectNotMade() const;
  int lastPointDimension() const override { return static_cast<int>(at_ - last_); }
  // The group read last, or null before the first: the one an object refused when it stopped.
  const DxfGroup* lastGroup() const { return at_ > 0 ? &groups_[last_] : nullptr; }

 private:
  std::span<const DxfGroup> groups_;
  const DxfTextCodec& codec_;
  AcDbDatabase* db_;
  const DxfHandleMap* handles_;
  std::size_t at_ = 0;
  std::size_t last_ = 0;
  bool namedNothing_ = false;
  bool readsAgainLater_ = false;
};

// Fills `item` from the group at `at` (advancing past a point's y and z); strings are new[].
std::size_t dxfGroupToResbuf(std::span<const DxfGroup> groups, std::size_t at,
                             const DxfTextCodec& codec, resbuf& item);
