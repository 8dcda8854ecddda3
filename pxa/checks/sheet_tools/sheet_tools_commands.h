// The sheet tools' commands.
#pragma once

namespace pxa {

void IndexNm();
void PlnAddPt();
void dtq();

}  // namespace pxa
