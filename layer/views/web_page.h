// The product's web page that TavronView opens: the product key's value "TavronView", else the
// installation's README as a file address.
#pragma once

#include <string>

#include "host/base/cstring.h"

namespace layer {

CString M_TavronViewAddress();
// A file address of an absolute path, its bytes outside letters, digits and "/-._~" escaped.
CString fileAddress(const std::string& path);

}  // namespace layer
