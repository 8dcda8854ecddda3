// The polyline tools' commands.
#pragma once

namespace pxa {

void TriPln();
void sldoutln();
void RevCurve();
void DelPinepts();

}  // namespace pxa
