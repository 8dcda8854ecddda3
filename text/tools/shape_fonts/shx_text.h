// Single-line texts turned into the strokes of their shape fonts, drawn as open polylines in the
// current space.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

class AcDbEntity;

namespace text {

// One open polyline through the points' x and y on the layer; fewer than two points make
// nothing. A polyline that cannot be appended is deleted.
void MakeShxPline(const CString& layer, const std::vector<AcGePoint3d>& points);

// Draws one character (one byte, or a lead and a trail byte, then a zero byte) from the font
// file. 0 when the file cannot be opened, its signature is unknown or a big font's escape-range
// count is not 1 to 3; 1 otherwise, found or not.
int DrawShxChar(const CString& layer, double x, double y, const char* character,
                const CString& fontPath, double height, double widthFactor);

// The characters of a single-line text (or of a kind of it) drawn along +x from its position,
// whatever its rotation and justification: 1 when a character's font could be read.
int ShxTextToPlines(const CString& layer, const AcDbEntity* entity);

}  // namespace text
