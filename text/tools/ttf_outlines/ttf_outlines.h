// TrueType texts replaced by closed polylines of their characters' outlines, fitted onto the
// text's own box.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/matrix2d.h"
#include "host/ge/point2d.h"
#include "host/ge/vector2d.h"

namespace text {

// The cubic from p0 through p1 and p2 to p3 flattened into the list: p0, then eleven samples
// from t = 0 to t = 1 in steps of 0.1.
void appendBezierSamples(std::vector<AcGePoint2d>& points, const AcGePoint2d& p0,
                         const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);

// One closed polyline of the points, each transformed by the matrix, on the layer in the colour
// index (256 follows the layer). 1 when made; fewer than two points make nothing.
int MakeTtfPolygon(const std::vector<AcGePoint2d>& points, const AcGeMatrix2d& matrix,
                   const CString& layer, int colorIndex);

// The string's outlines in the typeface fitted onto the frame (corner, edge along the text, edge
// up the text): 1 when a polyline was made. 0 at once for an empty typeface or string.
int TtfOutlineToPlines(const CString& layer, int colorIndex, const CString& typeface,
                       const CString& string, const AcGePoint2d& corner, const AcGeVector2d& along,
                       const AcGeVector2d& up);

// Replaces a single-line text in a TrueType style by its outlines: the text is erased once they
// stand in the drawing. Other entities and shape-font styles are left alone.
void TtfTextToPlines(AcDbObjectId text);

}  // namespace text
