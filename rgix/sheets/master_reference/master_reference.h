// The link from the sheet drawing to the master drawing it attaches.
#pragma once

#include "host/rx/resbuf.h"

namespace rgix {

// When the entity is a reference to an external reference block, files its handle under
// `TuzeXref`; 1 when stored.
int M_SaveXrefHandle(const ads_name entity);

}  // namespace rgix
