// The handlers of the commands that finish a road plan; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void roadnm();
void rdarc();
void rdarcm();
void DimArcRad();
void MirArrow();
void DimPSDir();
void AllRdToPl();
void addline();

}  // namespace object
