// The property sets of the module, one row per entity class in the order they are added.
#pragma once

#include <span>

namespace property {

// One entity class's set: its add and remove routines (null while the set waits to be built).
struct PropertySetRow {
  const wchar_t* entityClass;
  void (*add)();
  void (*remove)();
  int properties;
};

// The 32 rows, in the order the sets are added.
std::span<const PropertySetRow> propertySetRows();

// Runs the add routines of the rows in order, skipping the rows that wait.
void AddPropertySets(std::span<const PropertySetRow> rows);
// Runs the remove routines of the rows in exactly the reverse order.
void RemovePropertySets(std::span<const PropertySetRow> rows);

void AddAllProperties();
void RemoveAllProperties();

}  // namespace property
