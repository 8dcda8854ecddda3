// The framework's date value: days since 30 December 1899, the time of day as the fraction.
#pragma once

#include "host/base/cstring.h"

// Parses "%Y-%m-%d %H:%M:%S" and the locale's forms "%Y/%m/%d", "%Y.%m.%d" (each with or
// without a time "%H:%M" or "%H:%M:%S"); surrounding blanks are ignored. False, with `days`
// unchanged, for a text of another form or a date or time out of range.
bool parseDateValue(const CString& text, double& days);

// The date value as "%Y-%m-%d %H:%M:%S", rounded to the second.
CString formatDateValue(double days);
