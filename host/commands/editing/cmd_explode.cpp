// The EXPLODE command run by name: block references, polylines and other compound objects are
// replaced by their parts; objects without parts (lines, texts) stay as they are.
#include "host/commands/editing/editing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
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
  // The entity stays unless every part was added (a failure is said and fails the command).
  bool added = true;
  for (int i = 0; i < parts.length(); ++i) {
    auto* part = static_cast<AcDbEntity*>(parts[i]);
    if (!added)
      delete part;
    else if (pxaAppendToBlock(owner, part).isNull())
      added = false;
  }
  if (!added) return false;
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->erase();
  return true;
}

}  // namespace

namespace hostcmd {

void explodeCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  int kept = 0;
  for (const AcDbObjectId& id : ids)
    if (!explodeEntity(id)) ++kept;
  if (kept) acutPrintf(L"\n%d %ls not able to be exploded.", kept, kept == 1 ? L"was" : L"were");
}

}  // namespace hostcmd
