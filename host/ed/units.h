// Numbers as the command line shows them: lengths in the drawing's units (LUNITS, LUPREC) and
// angles (AUNITS, AUPREC, ANGBASE, ANGDIR).
#pragma once

#include <cstddef>
#include <string>

// A length in a unit form (1 scientific, 2 decimal, 3 engineering, 4 architectural,
// 5 fractional; -1 LUNITS) with prec places (-1 LUPREC). RTNORM; RTERROR for a bad form or a
// buffer too small.
int acdbRToS(double val, int unit, int prec, wchar_t* str, size_t len = 64);
// An angle in radians in a unit form (0 degrees, 1 degrees/minutes/seconds, 2 grads,
// 3 radians, 4 surveyor's; -1 AUNITS) with prec places (-1 AUPREC), as given (no ANGBASE).
int acdbAngToS(double val, int unit, int prec, wchar_t* str, size_t len = 64);

// A length in the current units.
std::wstring pxaLengthText(double value);
// An area in the current units (decimal places of LUPREC; feet and inches as square inches).
std::wstring pxaAreaText(double value);
// An angle in the current units, measured from ANGBASE in the direction of ANGDIR.
std::wstring pxaAngleText(double radians);
