// Side lines of a curve: its offsets to both sides, on a layer, tagged with a side tag each.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

class AcDbCurve;

namespace object {

// What an offset line takes besides the drawing's default properties.
enum OffsetMode {
  kLayerAndTag = 1,  // the layer, and the side tag when an application is given
  kLayerOnly = 2,
  // any other mode: neither, the drawing's defaults only
};

// Offsets the curve by the signed distance (0 taken as a ten-thousandth) and appends each offset
// curve with the drawing's default properties and what the mode gives: kLayerAndTag the layer
// and, with an application, the xdata (application, tag); kLayerOnly the layer; any other mode
// neither. An offset that cannot be appended is deleted; nothing is made when the offset fails.
void M_OffsetCurveToLayer(const AcDbCurve* curve, double distance, const CString& layer,
                          const CString& application, const CString& tag, int mode);

// Offsets the curve by +toRight (the right of its direction, outside of a counter-clockwise arc)
// and by -toLeft through M_OffsetCurveToLayer when either is not 0, tagged rightTag + "-1" and
// leftTag + "-2"; a side of 0 is offset by a ten-thousandth. With both distances 0 a copy of the
// curve, its own properties kept, goes on the layer (when one is given) with the "-1" data (when
// an application is given), whatever the mode. Nothing is made when the curve does not open; a
// side whose offset fails gets nothing.
void M_OffsetBothSidesTags(const ads_name curve, double toRight, double toLeft,
                           const CString& layer, const CString& application,
                           const CString& rightTag, const CString& leftTag, int mode);
// The same with one tag for both sides.
void M_OffsetBothSides(const ads_name curve, double toRight, double toLeft, const CString& layer,
                       const CString& application, const CString& tag, int mode);

}  // namespace object
