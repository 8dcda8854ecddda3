// The handler of the road offsetting command; its name and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdofst();

}  // namespace object
