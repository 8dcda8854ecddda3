// The data check's command.
#pragma once

namespace pxa {

void AllDataChk();

}  // namespace pxa
