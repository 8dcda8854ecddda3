// The handler of the bus bay command; its name and flags stand in object/commands.cpp.
#pragma once

namespace object {

void gwpark();

}  // namespace object
