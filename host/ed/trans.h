// The host's point transformation in the current drawing, between world (0), UCS (1), display
// (2) and paper-space display (3) coordinates.
#pragma once

#include "host/rx/resbuf.h"

// Transforms pt between the systems given as RTSHORT codes (a displacement when disp is not 0),
// with the current UCS and view. RTNORM, or RTERROR with result untouched for another kind of
// system or an unknown code.
int acedTrans(const ads_point pt, const resbuf* from, const resbuf* to, int disp, ads_point result);
