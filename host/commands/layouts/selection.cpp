/*
 * Runs the selection prompt, then keeps, in order, the ids whose object is of the wanted class; a
 * failed selection gives none.
 */
#include "host/commands/layouts/selection.h"

#include "host/db/stub.h"
#include "host/ed/cmdutil.h"
#include "host/rx/rxclass.h"

AcDbObjectIdArray pxaSelectOfKind(const AcRxClass* kind) {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids, ofKind;
  if (!pxaSelectForCommand(ss, ids)) return ofKind;
  for (AcDbObjectId id : ids)
    if (AcDbObject* object = acdbObjectOf(id); object && object->isKindOf(kind)) ofKind.append(id);
  return ofKind;
}
