// The handlers of the land-use commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void setydcolr();
void cvthline();
void cvtsolid();
void htchins();
void htchdel();
void addhtchtxt();
void CodeScale();

}  // namespace object
