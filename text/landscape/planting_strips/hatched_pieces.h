// Hatched pieces of planting and paving: a closed boundary (wavy for hedges, exact for gravel)
// with a predefined pattern inside, made from an outline, a picked piece or strips along curves.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "text/landscape/common/path_pieces.h"

class AcDbCurve;

namespace text {

struct GravelPattern {
  const wchar_t* label;
  const wchar_t* pattern;
  double factor;  // the hatch scale is the path width times this
};
// The gravel patterns by the number typed at the keyword H.
extern const GravelPattern kGravelPatterns[5];
// The pattern number kept for any number typed: its remainder by 5, a negative remainder
// counted from the end (-1 gives 4).
int gravelPatternNumber(int typed);

// The bulges of a wavy boundary of `count` vertices: tan(φ/4) of whole degrees φ from -180 to
// 179, drawn from a generator seeded with the seed (the command seeds it with the time in whole
// seconds, so two boundaries of one second wave alike).
std::vector<double> wavyBulges(size_t count, unsigned seed);

// The points `step` apart along the outline from its start (the part of a step left at the end
// not reached): the vertices of a wavy boundary.
AcGePoint2dArray pointsEveryStep(const AcDbCurve& outline, double step);

// The closed outline of a strip along a curve: points a whole number of spacings near `step`
// apart along the side at +width/2, then back along the side at -width/2. Empty when the curve
// cannot be offset to both sides.
AcGePoint2dArray stripOutline(const AcDbCurve& curve, double width, double step);

// The piece boundary from the outline (only read), appended on the layer, with its hatch: the
// result of MakeBoundaryHatch, 0 when no boundary was made.
int MakeHatchedPiece(const CString& layer, const CString& pattern, const AcDbCurve* outline,
                     double step, double hatchScale, bool wavy);
// MakeHatchedPiece on the four-cornered outline of a piece.
int MakeHatchedQuad(const CString& layer, const CString& pattern, const PieceOutline& piece,
                    double step, double hatchScale, bool wavy);
// Asks for curves and makes a hatched strip of the width along each: 1 when any got its hatch.
int MakeHatchedStrips(const CString& layer, const CString& pattern, double width, double step,
                      double hatchScale, bool wavy);

}  // namespace text
