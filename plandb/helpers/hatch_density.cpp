/*
 * Evaluates a hatch and, while the result is eHatchTooDense, tries again at 2, 4, 8 times the
 * given scale, up to kMostHatchEvaluations evaluations in all.
 */
#include "plandb/helpers/hatch_density.h"

namespace plandb {

Acad::ErrorStatus evaluateDoublingScale(AcDbHatch& hatch, const CString& pattern, double scale) {
  Acad::ErrorStatus status = hatch.evaluateHatch();
  for (int evaluations = 1;
       status == Acad::eHatchTooDense && evaluations < kMostHatchEvaluations; ++evaluations) {
    scale *= 2;
    hatch.setPatternScale(scale);
    hatch.setPattern(AcDbHatch::kPreDefined, pattern);
    status = hatch.evaluateHatch();
  }
  return status;
}

}  // namespace plandb
