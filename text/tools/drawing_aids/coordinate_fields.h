// The fields of a coordinate file and the point lists they hold.
#pragma once

#include <string>
#include <vector>

#include "host/ge/gearrays.h"

namespace text {

// The line-end mark among the fields.
inline const std::string kLineEnd = "\n";

// Splits the bytes at the separator: a separator ends a field (added even when empty), a line
// feed ends a field (added when not empty) and adds the line-end mark, other control bytes are
// dropped. Fields of any length are kept whole.
void SplitFields(const char* bytes, size_t length, char separator, std::vector<std::string>& fields);

// The polylines of the fields: a line "name,x,y" is a point (its x field printed as read); an
// empty line or the end ends the current polyline.
std::vector<AcGePoint2dArray> pointListsOf(const std::vector<std::string>& fields);

}  // namespace text
