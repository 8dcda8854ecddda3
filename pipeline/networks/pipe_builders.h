// Building one pipe of a kind from a route: wells at the route's points and on long segments,
// ground heights from the drawing's terrain points, diameters, attributes, layer; appended to the
// current space.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "pipeline/networks/pipe_draw_parms.h"

namespace pipeline {

// The route's points with, on every segment longer than maxLength (> 0), the points that cut it
// into floor(L / maxLength) + 1 equal pieces; insert false keeps the route as it is.
AcGePoint3dArray wellPointsOfRoute(const AcGePoint3dArray& route, double maxLength, bool insert);

// The nominal diameter of the chosen row, or the kind's default for an index outside the list.
double chosenDiameter(const PipeDrawParms& parms, double defaultDiameter);

// 1 when a pipe was appended (and closed); 0 when it could not be, and it is deleted.
int M_MakeDrainPipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                    AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                    AcDbObjectId material);
int M_MakeRainPipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                   AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                   AcDbObjectId material);
int M_MakeSewagePipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                     AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                     AcDbObjectId material);
int M_MakeSupwtPipe(const CString& layer, const PipeDrawParms& parms, AcDbObjectId linetype,
                    AcDbObjectId textStyle, int txtLinetypeFlag, const AcGePoint3dArray& route,
                    AcDbObjectId material);

}  // namespace pipeline
