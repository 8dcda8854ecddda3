// The LIST command run by name: each selected entity's own listing (list()), which starts with
// the standard lines of kind, layer, space and handle.
#include "host/commands/editing/editing_commands.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/rx/print.h"

namespace {

void listEntity(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return;
  entity->list();
  acutPrintf(L"\n");
}

}  // namespace

namespace hostcmd {

void listCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  for (const AcDbObjectId& id : ids) listEntity(id);
}

}  // namespace hostcmd
