// The handlers of the turning-radius and corner-cut dialogs; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void setrdparm();
void SetRdCutPm();

}  // namespace object
