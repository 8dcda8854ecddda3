// Extents of many entities at once: the plain shapes, whose extents read nothing but their own
// geometry, are worked out on several threads.
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/extents.h"
#include "host/db/objectid.h"

class AcDbReferenceExtents;
struct AcDbStub;

// For each of the ids, whether its entity is a plain shape (a line, circle, arc, lightweight
// polyline or hatch, of exactly that class, not erased) and then its extents (empty when it has
// none). With `references`, block references whose blocks it has measured count as plain too,
// with the block each names. Entities of other classes are left to the caller, in order.
struct AcDbPlainExtents {
  std::vector<AcDbExtents> boxes;
  std::vector<char> plain;
  std::vector<AcDbStub*> blocks;  // the block a measured reference names; null for the others
};
void acdbPlainExtents(const AcDbObjectId* ids, std::size_t count, AcDbPlainExtents& out,
                      const AcDbReferenceExtents* references = nullptr);
