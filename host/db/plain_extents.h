// Extents of many entities at once: the plain shapes, whose extents read nothing but their own
// geometry, are worked out on several threads.
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/extents.h"
#include "host/db/objectid.h"

#include "host/db/reference_extents.h"
#include "host/db/text_extents.h"

class AcDbEntity;

struct AcDbStub;

// What the threads may take as known: the blocks and text styles measured so far.
struct AcDbKnownExtents {
  AcDbReferenceExtents references;
  AcDbTextExtents texts;
};

// For each of the ids, whether its entity is a plain shape (a line, circle, arc, lightweight
// polyline or hatch, of exactly that class, not erased) and then its extents (empty when it has
// none). With what is `known`, block references whose blocks it has measured and texts whose
// styles it has found count as plain too, a reference with the block it names. Entities of other
// classes are left to the caller, in order.
struct AcDbPlainExtents {
  std::vector<AcDbExtents> boxes;
  std::vector<char> plain;
  std::vector<AcDbStub*> blocks;  // the block a measured reference names; null for the others
  std::vector<AcDbEntity*> entities;  // each id's entity; null when erased or none
};
void acdbPlainExtents(const AcDbObjectId* ids, std::size_t count, AcDbPlainExtents& out,
                      const AcDbKnownExtents* known = nullptr);
