/*
 * Turns hatches into line patterns chosen by their layer's code, or back into solid ones.
 * applyHatchTable finds the row, applyHatchRow sets it and evaluates the hatch.
 */
#include "object/tools/land_use/hatch_conversion.h"

#include <cmath>
#include <cwchar>

#include "plandb/helpers/layers.h"

namespace object {
namespace {

constexpr double kHatchDegree = 3.14159265358979323846 / 180;

double rowNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// Evaluates until it succeeds or the evaluations run out; too dense doubles the scale first.
void evaluateDoublingScale(AcDbHatch* hatch) {
  // Errors other than "too dense" are retried with the scale unchanged; the limit ends the loop in
  // either case.
  for (int evaluations = 0; evaluations < kMostHatchEvaluations; ++evaluations) {
    const Acad::ErrorStatus es = hatch->evaluateHatch();
    if (es == Acad::eOk) return;
    if (es == Acad::eHatchTooDense) {
      hatch->setPatternScale(hatch->patternScale() * 2);
      hatch->setPattern(AcDbHatch::kPreDefined, hatch->patternName());
    }
  }
}

}  // namespace

bool applyHatchRow(AcDbHatch* hatch, const HatchRow& row, int scaleDenominator) {
  // Tried before anything else is changed, so an unknown pattern can still be refused.
  if (hatch->setPattern(AcDbHatch::kPreDefined, row.pattern.GetString()) != Acad::eOk)
    return false;
  hatch->setPatternAngle(rowNumber(row.angle) * kHatchDegree);
  // A row scale of 50 at 1:500 gives 50 × 500 / 1000 × 2 = 50, at 1:1000 it gives 100.
  hatch->setPatternScale(rowNumber(row.scale) * scaleDenominator / 1000 * 2);
  hatch->setNormal(AcGeVector3d(0, 0, 1));
  // Set again so that the pattern's lines take the new angle and scale.
  hatch->setPattern(AcDbHatch::kPreDefined, row.pattern.GetString());
  evaluateDoublingScale(hatch);
  return true;
}

bool applyHatchTable(AcDbHatch* hatch, const HatchRows& rows, int scaleDenominator) {
  const int row = findHatchRow(rows, landUseCodeOfLayer(M_GetEntLayer(hatch)));
  return row >= 0 && applyHatchRow(hatch, rows[std::size_t(row)], scaleDenominator);
}

void makeHatchSolid(AcDbHatch* hatch) {
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->evaluateHatch();
}

}  // namespace object
