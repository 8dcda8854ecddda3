// The standard layer table (layer keys to layer names, linetypes and colours) and layer helpers.
//
// Colour values: a colour index when the top byte is 0, else the host's complete colour value
// (0xC2RRGGBB for a true colour).
#pragma once

#include "host/win/arrays.h"
#include "host/win/cstring.h"

// Reads "layerParm.dat" of the data folder: key, layer name and linetype per row into `rows`,
// the colour into `colours` (both emptied first). 1 when at least one row was read.
int M_ReadLayFile(CStringArray& rows, CDWordArray& colours);

// Key to layer name, linetype and colour: 1 for a row of the standard layer table (the first
// whose key matches without regard to case), else 0 with the defaults key, "CONTINUOUS", 7.
int M_GetLayTxtClrTyp(CString key, CString& layer, CString& linetype, unsigned long& colour);
// Layer name back to key, linetype and colour; the defaults are the layer name, "CONTINUOUS", 7.
int M_GetOldLayTxtClrTyp(CString layer, CString& key, CString& linetype, unsigned long& colour);
// The key of a layer name, or the name itself.
CString M_GetOldLayerText(CString layer);

// Reads "red,green,blue" into the true colour 0xC2RRGGBB: 1, or 0 without two commas or with
// nothing after the second.
int M_GetColorbyText(CString text, unsigned long& colour);
