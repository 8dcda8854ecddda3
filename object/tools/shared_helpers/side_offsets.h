// Side lines of a curve: its offsets to both sides, on a layer, tagged with a side tag each.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

namespace object {

// What an offset line takes besides the drawing's default properties.
enum OffsetMode {
  kLayerAndTag = 1,  // the layer, and the side tag when an application is given
  kLayerOnly = 2,
};

// Offsets the curve by +toRight (the right of its direction, outside of a counter-clockwise arc)
// and by -toLeft, when either is not 0. Each new curve takes the drawing's default properties,
// the layer and, with kLayerAndTag and an application, the xdata (application, rightTag + "-1")
// on the right or (application, leftTag + "-2") on the left; it is appended to the current space.
// With both distances 0 a copy of the curve is put on the layer with the "-1" data instead.
// Nothing is made when the curve does not open; a side whose offset fails gets nothing.
void M_OffsetBothSidesTags(const ads_name curve, double toRight, double toLeft,
                           const CString& layer, const CString& application,
                           const CString& rightTag, const CString& leftTag, int mode);
// The same with one tag for both sides.
void M_OffsetBothSides(const ads_name curve, double toRight, double toLeft, const CString& layer,
                       const CString& application, const CString& tag, int mode);

}  // namespace object
