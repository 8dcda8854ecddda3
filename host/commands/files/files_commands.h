// The handlers of the host's drawing-file commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void openCommand();
void newCommand();
void closeCommand();
void saveCommand();
void saveAsCommand();
void dxfInCommand();
void dxfOutCommand();
void wblockCommand();

}  // namespace hostcmd
