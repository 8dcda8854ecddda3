// The parcel attribute captions of index blocks.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace rgix {

// The captions by position: "地块编码", "用地性质", … "其它" (33 of them).
const std::vector<CString>& attributeCaptions();

}  // namespace rgix
