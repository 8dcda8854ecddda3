// Height texts of a survey drawing turned into elevation points: the text stays as the label and
// gets a marker where MakeLsdPoint would have put it.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace text {

// Whether a text of the string and value makes an elevation point: lowest < value < highest, and
// the filter 0, or 1 with a "." in the string.
bool heightTextQualifies(const CString& string, double value, double lowest, double highest,
                         int filter);

// Turns a text, attribute definition (by its tag) or multiline text into an elevation point on the
// layer; 1 when it became one. A multiline text goes to the layer whatever its value.
int ConvertHgtText(AcDbObjectId id, const CString& layer, double highest, double lowest,
                   double disx, double disy, double disr, int filter);

}  // namespace text
