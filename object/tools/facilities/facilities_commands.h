// The handler of the facility land command; its name and flags stand in object/commands.cpp.
#pragma once

namespace object {

void schoolmj();

}  // namespace object
