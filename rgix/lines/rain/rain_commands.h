// Rain-water flow and pipe sizing.
#pragma once

namespace rgix {

void RainCal();

}  // namespace rgix
