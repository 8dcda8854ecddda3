// The handler of the continuous dimension; its name and flags stand in building/commands.cpp.
#pragma once

namespace building {

void ContDim();

}  // namespace building
