// The anonymous blocks that dimensions and tables keep their graphics in, for programs that
// show them by their block.
#pragma once

#include <memory>
#include <vector>

#include "host/base/status.h"
#include "host/db/dbdefs.h"
#include "host/db/objectid.h"

class AcDbDatabase;
class AcDbEntity;

// True when `block` is null, erased, or an anonymous block whose name starts with `prefix` ("*D").
bool acdbIsOwnAnonymousBlock(AcDbObjectId block, const wchar_t* prefix);

// Empties `block` and gives it the shapes; when it cannot be opened, makes a new block named
// `prefix` and the first free number and sets `block` to it. The block takes the shapes.
Acad::ErrorStatus acdbFillAnonymousBlock(AcDbDatabase* db, const wchar_t* prefix,
                                         AcDbObjectId& block,
                                         std::vector<std::unique_ptr<AcDbEntity>>& shapes);

// Erases (or unerases) the block with its owner.
void acdbEraseOwnBlock(AcDbObjectId block, bool erasing);

// True for the filers that make copies: a copy of an owner of such a block makes its own.
inline bool acdbIsCopyFiler(AcDb::FilerType type) {
  return type == AcDb::kCopyFiler || type == AcDb::kDeepCloneFiler ||
         type == AcDb::kWblockCloneFiler;
}
