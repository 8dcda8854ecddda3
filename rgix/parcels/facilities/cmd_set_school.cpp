// SetSchool: the rows of the facility land-area query.
#include "rgix/parcels/facilities/dialogs/set_school.h"
#include "rgix/parcels/facilities/facilities_commands.h"

namespace rgix {

void SetSchool() {
  CSetSchool dialog;
  dialog.DoModal();
}

}  // namespace rgix
