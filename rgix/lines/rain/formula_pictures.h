// The enabler's pictures of the storm formulas, under the rain-water dialog's names.
#pragma once

#include "plandb/helpers/rain/formula_pictures.h"

namespace rgix {

using plandb::rain::rainFormulaBitmap;
using plandb::rain::rainFormulaPicture;
using plandb::rain::rainFormulaText;

}  // namespace rgix
