// A hatch evaluated at a pattern scale that the host accepts: the scale doubled while the host
// answers that the pattern is too dense for the hatch's loops.
#pragma once

#include "host/base/cstring.h"
#include "host/db/hatch.h"
#include "plandb/helpers/export.h"

namespace plandb {

// The most evaluations while the pattern is too dense and the scale is doubled.
inline constexpr int kMostHatchEvaluations = 1000;

// Evaluates the hatch (its pattern set to the predefined `pattern` at `scale`); while it is too
// dense, doubles the scale, sets it and the pattern again and evaluates again, at most
// kMostHatchEvaluations times in all. The last evaluation's status.
PLANDB_API Acad::ErrorStatus evaluateDoublingScale(AcDbHatch& hatch, const CString& pattern,
                                                   double scale);

}  // namespace plandb
