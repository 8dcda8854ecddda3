// The placement dialog's commands.
#pragma once

namespace building {

void addbud();        // opens the placement dialog
void M_AddBudParm();  // runs the action the dialog's button stored

}  // namespace building
