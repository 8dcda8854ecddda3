// The conversion command.
#pragma once

namespace building {

// Each selected site-plan building becomes a building on its layer; the count is printed.
void FromxgBuild();

}  // namespace building
