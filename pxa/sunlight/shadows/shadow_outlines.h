// Shadow outlines: the ground shaded by all buildings at one moment as one region on a layer,
// with the moment in its "time" xdata, at one moment or at every moment of the panel's window.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "pxa/sunlight/casters/sun_casters.h"

namespace pxa {

class CRizhao;

// The closed outlines whose union is the shadow of all buildings at one moment on the plane at
// height h0 (the sun's altitude and azimuth from south in radians), and the label anchor at the
// far end of the shadows. No outline with the sun on or below the horizon.
struct ShadowShape {
  std::vector<AcGePoint2dArray> outlines;
  AcGePoint3d anchor;
};
ShadowShape ShadowShapeAt(const SunCasterPoints& points, const SunCasters& casters, double h0,
                          double altitude, double azimuth);

// Unites the closed loops the curves make into one region on the layer in the colour,
// with the time text (when not empty) as its "time" xdata; appended. The curves stay the
// caller's. True when appended.
bool MakeShadowRegion(const CString& layer, int colour, const CString& timeText,
                      const std::vector<std::unique_ptr<AcDbPolyline>>& curves, AcDbObjectId& id);

// The outline of the moment (the date and clock time in the panel's time system); with label 1
// the time "%d:%02d" at the anchor. True when the outline was made.
bool ShadowOutlineAt(const CRizhao& panel, const CString& layer, int colour,
                     const SunCasterPoints& points, const SunCasters& casters, double h0,
                     int year, int month, int day, int hour, int minute, int second, int label,
                     AcDbObjectId& id);

// The outlines of every moment of the panel's window on the result layer, coloured by moment;
// their ids appended. True when at least one was made.
bool ShadowOutlines(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                    int label, AcDbObjectIdArray& ids);

// The colour index of moment i: i + 1, round again after 255.
int MomentColour(int i);

}  // namespace pxa
