// The handlers of the host's utility commands (undo, help, browser); their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void undoCommand();
void uCommand();
void redoCommand();
void oopsCommand();
void helpCommand();
void browserCommand();

}  // namespace hostcmd
