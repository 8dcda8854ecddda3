// The entity data panel's categories and field sets: which entities a category picks and which
// extended-data fields its grid shows, as one table of data.
#pragma once

#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "pxa/checks/data_check/check_items.h"

namespace pxa {

// One category of the list; its number is its place in the table. Lists are comma-separated;
// layers are standard layer keys; no layers: the one entity kind alone is the filter.
struct EntDataCategory {
  const wchar_t* name;
  int fieldSet;
  const wchar_t* layers;
  const wchar_t* kinds;
};

// One field of a field set: the extended-data application and the label the grid shows.
struct EntDataField {
  int set;
  const wchar_t* key;
  const wchar_t* label;
};

std::span<const EntDataCategory> entDataCategories();
// The category of the name, case ignored; -1 when none is.
int findEntDataCategory(const CString& name);
// Empties the three lists and fills them with the set's fields in grid order, values empty.
void loadFieldSet(int set, CStringArray& keys, CStringArray& values, CStringArray& labels);
// The selection filter pairs of the category, layer keys still as keys.
std::vector<FilterPair> categoryFilterPairs(const EntDataCategory& category);

}  // namespace pxa
