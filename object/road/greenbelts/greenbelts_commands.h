// The handlers of the green belt commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdgrnbk();
void mkgrnln();

}  // namespace object
