// A radius dimension whose text stands inside the arc with a leader, and the arrow block of the
// slope labels.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace object {

// Where the radius text stands: from the chord point towards the centre as far as the text
// "R<radius>" with the decimals is estimated long (0.8h a character), or halfway when the
// radius is 50 or less.
AcGePoint3d radiusTextPosition(double radius, int decimals, double h, const AcGePoint3d& centre,
                               const AcGePoint3d& chordPoint);

// A radial dimension from the centre to the chord point, its text (the host's measurement) at
// radiusTextPosition with a leader. 1 when it is in the drawing.
int M_MakeRadiusDim(const CString& layer, AcDbObjectId style, double radius, int decimals, double h,
                    const AcGePoint3d& centre, const AcGePoint3d& chordPoint);

// The block 箭头 of the library "system" at the point, turned by the rotation (radians), scaled
// s, on the layer. 1 with its name; 0 when the block cannot be had or the append fails.
int M_InsertArrowBlock(const AcGePoint3d& point, double rotation, const CString& layer, double s,
                       ads_name made);

}  // namespace object
