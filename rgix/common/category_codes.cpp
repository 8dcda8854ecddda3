/*
 * Scans the land-use code table once per requested category and gathers the matching codes as
 * text.
 */
#include "rgix/common/category_codes.h"

#include <cwchar>

#include "plandb/helpers/land_codes/land_codes.h"

namespace rgix {

int M_GetCodesByStatType(const std::vector<int>& categories, CStringArray& codes, CString* why) {
  if (categories.empty()) return 0;
  plandb::LandCodeTable table;
  if (!table.read() && why) *why = table.error;
  int found = 0;
  for (int category : categories)
    for (int row = 0; row < table.rows(); ++row)
      if (std::wcstol(table.text(row, plandb::kCategoryColumn).GetString(), nullptr, 10) ==
          category) {
        // Codes are appended to what the array already holds, and a category listed twice adds its
        // codes twice.
        codes.Add(table.text(row, plandb::kCodeColumn));
        ++found;
      }
  return found > 0 ? 1 : 0;
}

}  // namespace rgix
