/*
 * Frees a host selection set behind one flag test, shared by the explicit call and the destructor.
 */
#include "object/tools/shared_helpers/held_selection.h"

#include "host/ed/ssget.h"

namespace object {

HeldSelection::~HeldSelection() { M_FreeHeldSS(*this); }

void M_FreeHeldSS(HeldSelection& selection) {
  if (selection.held == 1) acedSSFree(selection.name);
  selection.held = 0;
}

}  // namespace object
