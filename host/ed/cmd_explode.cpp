// The EXPLODE command run by name: block references, polylines and other compound objects are
// replaced by their parts; objects without parts (lines, texts) stay as they are.
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/hostcmds.h"
#include "host/rx/print.h"

namespace {

// Replaces the entity by its parts in its own block; false when it has none.
bool explodeEntity(AcDbObjectId id) {
  AcDbVoidPtrArray parts;
  AcDbObjectId owner;
  {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || entity->explode(parts) != Acad::eOk) return false;
    owner = entity->blockId();
  }
  if (parts.isEmpty()) return false;
  {
    Opened<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
    for (int i = 0; i < parts.length(); ++i) {
      auto* part = static_cast<AcDbEntity*>(parts[i]);
      if (block) pxaAppendToBlock(block.get(), part);
      else delete part;
    }
    if (!block) return false;
  }
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->erase();
  return true;
}

void explodeCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  int kept = 0;
  for (const AcDbObjectId& id : ids)
    if (!explodeEntity(id)) ++kept;
  if (kept) acutPrintf(L"\n%d %ls not able to be exploded.", kept, kept == 1 ? L"was" : L"were");
}

constexpr PxaHostCommand kCommands[] = {{L"EXPLODE", &explodeCommand, ACRX_CMD_MODAL}};
const bool added = pxaAddHostCommands(kCommands);

}  // namespace
