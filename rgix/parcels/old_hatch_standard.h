// Whether old-version drawings can be converted under the current land-use code standard.
#pragma once

namespace rgix {

// 1 under the 2011 standard; under the 1990 or the village standard it prints why not and
// answers 0.
int M_CanConvertOldHatch();

}  // namespace rgix
