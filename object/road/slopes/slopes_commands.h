// The handlers of the slope commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdpodu();
void allrdpodu();
void DimPodu();
void chgdimhgt();
void ChgPoduDim();

}  // namespace object
