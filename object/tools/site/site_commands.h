// The handlers of the site tools; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void parkln();
void multree();

}  // namespace object
