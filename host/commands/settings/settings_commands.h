// The handlers of the host's settings commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void layerCommand();
void styleCommand();
void osnapCommand();
void linetypeCommand();
void lweightCommand();
void purgeCommand();
void setvarCommand();
void unitsCommand();
void ucsCommand();

}  // namespace hostcmd
