// The desktop calculator that mycalc starts: the program named by the product's registry value
// "Calculator", else the first of the usual calculators found on the PATH.
#pragma once

#include <functional>
#include <string>

#include "host/base/cstring.h"

namespace rgix {

// The program to start: the setting as given, else the first known calculator on the PATH
// (searched in the PATH given); "" when there is none.
CString M_FindCalculator(const std::string& path);
// Starts the calculator without a shell; false when none was found or it did not start.
bool M_StartCalculator();

// Replaces the starter (the program's full path), for tests; null restores posix_spawn.
using ProgramStarter = std::function<bool(const CString& program)>;
void setProgramStarter(ProgramStarter starter);

}  // namespace rgix
