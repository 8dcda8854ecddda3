// Block definitions edited through one of their references: the reference's definition and
// transform, the chain of a nested pick, members added, and every reference redrawn.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/matrix3d.h"

namespace layer {

struct ReferencedBlock {
  AcDbObjectId definition;
  CString name;
  AcGeMatrix3d transform;  // definition space to the drawing
};

// The definition of a block reference (derived classes too); false for any other entity or a
// definition that does not open.
bool GetReferenceBlock(AcDbObjectId reference, ReferencedBlock& block);

// Whether the entity is of exactly the block reference's class (no derived one).
bool IsPlainBlockReference(AcDbObjectId entity);

// The picked entity, then its containing references innermost first.
std::vector<AcDbObjectId> CollectPickChain(AcDbObjectId picked, const resbuf* containers);

// Whether the entity refers, directly or through the blocks it shows, to the block definition:
// added to it, the block would hold itself.
bool RefersToBlock(AcDbObjectId entity, AcDbObjectId definition);

// Moves the entities into the definition through the inverse of the transform; plain block
// references and entities that would make the block hold itself stay. The count moved.
int AddToBlock(const std::vector<AcDbObjectId>& entities, const ReferencedBlock& block);

// Every reference of the block redrawn.
void UpdateBlockReferences(const CString& blockName);

}  // namespace layer
