// The handlers of the site tools; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void offsetbud();
void singtodub();
void trimfenc();
void parkln();
void multree();
void MkBudShdw();

}  // namespace object
