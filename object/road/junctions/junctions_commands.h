// The handlers of the junction commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdbk();
void rdbkmen();
void qfillet();

}  // namespace object
