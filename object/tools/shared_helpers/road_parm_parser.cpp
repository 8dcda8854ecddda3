/*
 * Turns the fields cut by plandb::splitRoadParm into a base ten kind and eleven widths.
 */
#include "object/tools/shared_helpers/road_parm_parser.h"

#include <cwchar>

#include "plandb/helpers/road_parm_fields.h"

namespace object {

int M_ParseRoadParm(const CString& text, double widths[kRoadParmWidths], int& kind) {
  const plandb::RoadParmFields split = plandb::splitRoadParm(text);
  kind = static_cast<int>(std::wcstol(split.fields[0].GetString(), nullptr, 10));
  for (int i = 0; i < kRoadParmWidths; ++i) {
    // Reading as float is deliberate in effect: "0.1" reaches the caller as 0.100000001490116,
    // which the tests expect.
    const float width = std::wcstof(split.fields[static_cast<size_t>(i) + 1].GetString(), nullptr);
    widths[i] = width;
  }
  return split.separated ? 1 : 0;
}

}  // namespace object
