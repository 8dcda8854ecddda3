// The road information commands.
#pragma once

namespace pxa {

void RdDataInfo();

}  // namespace pxa
