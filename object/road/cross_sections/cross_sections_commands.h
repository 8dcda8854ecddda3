// The handler of the cross-section command; its name and flags stand in object/commands.cpp.
#pragma once

namespace object {

void setwid();

}  // namespace object
