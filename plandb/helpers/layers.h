// The standard layer table (layer keys to layer names, linetypes and colours) and layer helpers.
#pragma once

#include "host/win/cstring.h"

// Reads "red,green,blue" into the true colour 0xC2RRGGBB: 1, or 0 without two commas or with
// nothing after the second.
int M_GetColorbyText(CString text, unsigned long& colour);
