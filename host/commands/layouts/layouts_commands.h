// The handlers of the host's layout commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void layoutCommand();
void pspaceCommand();
void mspaceCommand();
void mviewCommand();
void xclipCommand();

}  // namespace hostcmd
