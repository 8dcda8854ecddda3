// Drawing-file items as DXF groups: a record that an object files through a DWG filer goes into
// DXF item by item, each item as the group its type chooses, and comes back as the same items.
// Items of the record before the first `skip` (the host class's part, which the host's own
// groups carry) are left out.
//
//   item type                 group
//   UInt8, Int8               280, 281
//   Int16, UInt16             70, 71
//   Int32, UInt32             90, 91
//   Int64, UInt64             160, 161
//   Boolean                   290
//   Double                    40; one without a finite value: 163 with its bits
//   Point3d, Point2d          10, 11 (with their y and z groups)
//   Vector3d, Vector2d        12, 13
//   Scale3d                   14
//   String                    1; a text that a line of the file cannot carry exactly (a line
//                             break, a character the file's code page and its escapes lose):
//                             96 with its UTF-8 byte count, then the bytes in 310 groups
//   BinaryChunk, Bytes        94, 95 with the byte count, then the bytes in 310 groups
//   Handle                    320
//   SoftPointerId, HardPointerId, SoftOwnershipId, HardOwnershipId   330, 340, 350, 360
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/objectid.h"

class AcDbDxfFiler;

// Counts the items a record writes and keeps of them only the objects it owns (hard ownership).
class AcDbItemCounter : public AcDbDwgFiler {
 public:
  explicit AcDbItemCounter(AcDbDatabase* db) : db_(db) {}
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return db_; }
  std::size_t count() const { return count_; }
  const std::vector<AcDbObjectId>& owned() const { return owned_; }

 protected:
  Acad::ErrorStatus putItem(AcDbDwgItemType, const void*, std::size_t) override;
  Acad::ErrorStatus getItem(AcDbDwgItemType, void*, std::size_t) override;
  Acad::ErrorStatus putSizedItem(AcDbDwgItemType, const void*, std::size_t) override;
  Acad::ErrorStatus getSizedItem(AcDbDwgItemType, std::vector<unsigned char>&) override;
  Acad::ErrorStatus putId(AcDbDwgItemType, AcDbObjectId) override;
  Acad::ErrorStatus getId(AcDbDwgItemType, AcDbObjectId*) override;

 private:
  AcDbDatabase* db_;
  std::size_t count_ = 0;
  std::vector<AcDbObjectId> owned_;
};

// Writes the items that `write` files after its first `skip` as groups of the DXF filer, as a
// drawing file would file them, and notes the objects they own (hard ownership) with the filer.
// The status of `write`, or the DXF filer's.
Acad::ErrorStatus acdbDxfOutItems(AcDbDxfFiler* filer,
                                  const std::function<Acad::ErrorStatus(AcDbDwgFiler*)>& write,
                                  std::size_t skip);

// What reading groups as items came to.
enum class AcDbDxfItemsRead {
  kRead,      // every group up to the object's end was an item
  kRefused,   // a group carries no item, or its value does not read; `why` says which
  kDeferred,  // a group names an object the reader has not read yet, and it reads again later
};

// Reads the object's remaining groups as items, appending them to `items` in the drawing file's
// tagged coding (a file filer's, ids by handle in the filer's drawing).
AcDbDxfItemsRead acdbDxfInItems(AcDbDxfFiler* filer, std::vector<unsigned char>& items,
                                std::wstring& why);
