// The handlers of the host's window commands (keys, the bars' menus and buttons, actions on open
// modeless dialogs, for scripts and the terminal); their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void pressKeyCommand();
void menuPickCommand();
void barPressCommand();
void dialogPlayCommand();
void menuLoadCommand();
void menuUnloadCommand();

}  // namespace hostcmd
