// The small handlers of the main module's table, named as their commands: they start a jig, show
// a panel, set the hatch gap or print a definition list.
#pragma once

namespace pxa {

void DimArcLen();
void DrwCompass();
void RiZhao();
void SetEntData();
void TextDim();
void SetBhatch();
void llll();

}  // namespace pxa
