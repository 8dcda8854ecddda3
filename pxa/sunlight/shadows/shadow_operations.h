// The sunlight panel's drawings of the sun: shadow outlines (1 every moment, 5 noon, 7 the start
// time, 14 the time of a picked outline), 9 the stick-shadow diagram, 6 the spacing formula, and
// 15 the erasing of every entity like a picked one.
#pragma once

#include "host/base/cstring.h"

namespace pxa {

class CRizhao;

// The coefficient k of the spacing formula D = k·(H1 − H2) at the panel's place.
double SpacingCoefficient(const CRizhao& panel);
// The text of the spacing-formula message.
CString SpacingFormulaText(const CRizhao& panel);

void MultiShadowOutlines(CRizhao& panel);
void NoonShadowOutline(CRizhao& panel);
void StartShadowOutline(CRizhao& panel);
void ShowShadowTime(CRizhao& panel);
void StickShadowDiagram(CRizhao& panel);
void SpacingFormula(CRizhao& panel);
void EraseLikeEntities(CRizhao& panel);

}  // namespace pxa
