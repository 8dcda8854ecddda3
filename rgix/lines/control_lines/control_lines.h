// Coloured planning control lines: polylines on their own layers, drawn point by point or
// converted from curves, optionally with a text linetype repeating a word along them.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace rgix {

// The interactive loop of the six control-line commands: points, U, C, O, L and W. The text
// (empty or "." for none) and width are the command's remembered values, updated in place.
// 1 when a line was drawn or curves converted.
int M_DrawControlLine(CString layer, CString lineName, CString& text, double& width);
// Curves the user selects become control lines on the layer, keeping their colour and extended
// data; the sources are erased. 1 when one was converted.
int M_ConvertToControlLines(CString layer, CString text, double width);

// The text linetype of the text (dash 15, text height 1, the current style), made when missing;
// false for an empty text or ".".
bool M_ControlLineType(const CString& text, AcDbObjectId& linetype);

}  // namespace rgix
