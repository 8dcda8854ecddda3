// A pergola in plan: two beams along a path, each a single line or a double line of the bar's
// thickness joined at its ends, and crossbars laid across them at regular spacing; every
// proportion a fixed fraction of the pergola width.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"

class AcDbCurve;

namespace text {

// Fractions of the pergola width.
struct PergolaProportions {
  double endMargin = 0.1;   // the first and last crossbar from the ends of the path
  double spacing = 0.3;     // the target distance between crossbars
  double beamOffset = 0.4;  // each beam's centre from the path
  double thickness = 0.05;  // a double-line beam's thickness
};

// The distances along a path of the length where the crossbars of a pergola of the width lie.
std::vector<double> crossbarStations(double length, double width,
                                     const PergolaProportions& proportions);

// The beams at +offset and -offset from the path; double lines halfThickness either side of
// each. 1 when any beam line was added.
int MakePergolaBeams(const CString& layer, const AcDbCurve& path, double offset,
                     double halfThickness, int lineMode);
// A crossbar from a to b: a closed rectangle of the thickness, or a closed two-vertex polyline
// in single mode. 1 when it was added.
int MakePergolaCrossbar(const CString& layer, const AcGePoint2d& a, const AcGePoint2d& b,
                        double thickness, int lineMode);
// Both beams and every crossbar of the path.
void MakePergolaOnCurve(const CString& layer, const AcDbCurve& path, double width, int lineMode,
                        const PergolaProportions& proportions);
// The pergola of a two-vertex path from start to end (an arc for a bulge other than 0).
void MakePergolaPiece(const CString& layer, const AcGePoint2d& start, double bulge,
                      const AcGePoint2d& end, double width, int lineMode,
                      const PergolaProportions& proportions);
// Curves picked one after another ("\n选择曲线实体:") each replaced by its pergola.
void MakePergolasOnCurves(const CString& layer, double width, int lineMode,
                          const PergolaProportions& proportions);

}  // namespace text
