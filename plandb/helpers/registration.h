// The system's version, the version gate of the modules, and the host window's dress.
#pragma once

#include "host/win/cstring.h"

// 6.0, 6.0, build 1001 of "20120216".
void M_GetPxaVer(double& major, double& minor, int& build, CString& date);

// 1 when both versions are exactly 6.0, else 0.
int M_CheckPxaVer(double module, double enabler);
