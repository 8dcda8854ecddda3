// The handlers of the host's inquiry commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void distCommand();
void idCommand();
void areaCommand();
void statusCommand();

}  // namespace hostcmd
