// The handlers of the host's module commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void arxCommand();
void apploadCommand();
void quitCommand();

}  // namespace hostcmd
