// The value commands: select buildings, offer the first one's value, and give every selected
// building the answer when the edit accepts it.
#include "building/common/building_selection.h"
#include "building/editing/editing_commands.h"
#include "building/editing/value_edits.h"
#include "plandb/helpers/command_input.h"

namespace building {

void editInteger(const IntegerEdit& edit) {
  AcDbObjectIdArray ids;
  if (!SelectBuildings(ids)) return;
  int value = currentOf(edit, ids[0]);
  if (M_GetInt(edit.prompt, value, value, 0) && edit.accepts(value)) applyTo(edit, ids, value);
}

void editReal(const RealEdit& edit) {
  AcDbObjectIdArray ids;
  if (!SelectBuildings(ids)) return;
  double value = currentOf(edit, ids[0]);
  if (M_GetReal(edit.prompt, value, value, 0) && edit.accepts(value)) applyTo(edit, ids, value);
}

void ChgBudType() { editInteger(kTypeEdit); }
void ChgFloor() { editInteger(kFloorEdit); }
void ChgBlankflrs() { editInteger(kPodiumEdit); }
void ChgUnderflrs() { editInteger(kUndergroundEdit); }
void ChgBudElev() { editReal(kElevationEdit); }
void ChgBudLnWid() { editReal(kLineWidthEdit); }
void ChgBudOffset() { editReal(kOffsetEdit); }
void ChgBudTxthgt() { editReal(kTextHeightEdit); }

}  // namespace building
