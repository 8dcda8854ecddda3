// DXF groups kept in order as read, for kinds whose groups are written back as they came.
#pragma once

#include <functional>
#include <vector>

#include "host/base/status.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

// A reference group (a handle, codes 330 to 369 and the like) stands in the chain with the index
// of its object in `references` in the first integer of its name, so that it follows the object
// through drawing files and clones.
class DxfKeptGroups {
 public:
  const resbuf* get() const { return groups_.get(); }
  resbuf* toChange() { return groups_.get(); }
  // The object a reference group names (null for another group or none).
  AcDbObjectId reference(const resbuf& group) const;

  // Reads the filer's groups, leaving out those that `taken` takes (the common groups an object
  // or entity files itself); on failure keeps what came before it.
  Acad::ErrorStatus read(AcDbDxfFiler* filer, const std::function<bool(const resbuf&)>& taken);
  Acad::ErrorStatus write(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;

 private:
  ResbufChain groups_;
  std::vector<AcDbObjectId> references_;
};
