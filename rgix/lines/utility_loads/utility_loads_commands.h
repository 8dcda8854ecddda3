// Utility loads per land-use code.
#pragma once

namespace rgix {

void GetRgixInfo();

}  // namespace rgix
