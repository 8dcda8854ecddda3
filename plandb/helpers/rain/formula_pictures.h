// The pictures of the five storm intensity formulas that the rain-water dialog shows: each formula
// drawn as a fraction, with raised exponents.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/gi/displaylist.h"
#include "plandb/helpers/export.h"

namespace plandb::rain {

// The bitmap number of the formula index (142 for any index but 1 to 4).
PLANDB_API int rainFormulaBitmap(int formula);
// The formula on one line, as the picture is named.
PLANDB_API CString rainFormulaText(int formula);
// The drawn formula, q = numerator over denominator, about 10 units high per text line.
PLANDB_API std::shared_ptr<const AcGiDisplayList> rainFormulaPicture(int formula);

}  // namespace plandb::rain
