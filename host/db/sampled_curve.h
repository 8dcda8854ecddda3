// What ellipses and splines share: a curve of the geometry library drawn and offset through
// points sampled along it.
#pragma once

#include "host/db/curve.h"

class AcGiWorldDraw;

// Draws the curve as one polyline whose chords stay within the drawing's deviation (or a small
// part of the curve's size when the drawing sets none); true when the drawing was aborted.
bool acdbDrawSampledCurve(AcGiWorldDraw* mode, const AcGeCurve3d& curve);

// Offset curves of a curve that lies in the plane of `normal` (through its start point):
// lightweight polylines within the approximation tolerance, with the source's properties.
// eNotApplicable when the curve leaves that plane.
Acad::ErrorStatus acdbOffsetSampledCurve(const AcDbCurve* source, const AcGeCurve3d& curve,
                                         const AcGeVector3d& normal, double offsetDist,
                                         AcDbVoidPtrArray& offsetCurves);
