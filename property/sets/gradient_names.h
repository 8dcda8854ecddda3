// The names of the fill gradients, by the stored gradient type.
#pragma once

#include "property/framework/record_lists.h"

namespace property {

const NameList& gradientNames();

}  // namespace property
