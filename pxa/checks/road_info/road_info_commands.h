// The road information commands.
#pragma once

namespace pxa {

void SetRdLength();
void RdParmGrid();
void RdDataInfo();

}  // namespace pxa
