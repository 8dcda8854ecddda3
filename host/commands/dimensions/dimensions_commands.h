// The handlers of the host's dimension commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void dimlinearCommand();
void dimalignedCommand();
void dimradiusCommand();
void dimdiameterCommand();
void dimangularCommand();
void dimstyleCommand();

}  // namespace hostcmd
