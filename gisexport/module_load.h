// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include "plandb/helpers/registration.h"

namespace gisexport {

// What loading asks of the enabler; tests put in a stand-in.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
};

// Adds the rows that have a handler to the group OUTGIS_CMD when the version gate passes (none
// otherwise).
void RegisterGisExportCommands(const LoadHooks& hooks = {});

// Removes the group and forgets what the commands remember.
void UnloadGisExportCommands();

}  // namespace gisexport
