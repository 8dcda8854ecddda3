// The region cut-out command.
#pragma once

namespace object {

void CutObjOut();

}  // namespace object
