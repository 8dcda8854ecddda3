// SetSchool: the rows of the facility land-area query.
#include "rgix/facilities/dialogs/set_school.h"
#include "rgix/facilities/facilities_commands.h"

namespace rgix {

void SetSchool() {
  CSetSchool dialog;
  dialog.DoModal();
}

}  // namespace rgix
