// The kerb band of an area in the 3D views: a low strip along the outline, always inside it,
// its segments meeting in mitres.
#pragma once

#include "host/ge/gearrays.h"

namespace plandb::landscape {

// Appends to the shell lists the band of the given width along the sampled outline (a closed
// outline ends on its first point): for each segment its top, outer and inner side as
// four-sided faces, from z `base` to `base` + `height` + 0.01.
void kerbBand(const AcGePoint3dArray& outline, double width, double base, double height,
              AcGePoint3dArray& vertices, AcGeIntArray& faces);

}  // namespace plandb::landscape
