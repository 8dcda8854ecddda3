// The properties the palette shows for every entity (layer, colour, linetype, lineweight) and for
// each kind's geometry, as a table of rows read and written through the entity.
#pragma once

#include <functional>
#include <string>
#include <vector>

class AcDbEntity;

struct PxaPropertyRow {
  const wchar_t* category;
  const wchar_t* name;
  bool (*applies)(const AcDbEntity*);                    // whether the entity has the property
  std::wstring (*read)(const AcDbEntity*);               // the value as shown
  bool (*write)(AcDbEntity*, const std::wstring& text);  // false when the text is no value
  std::vector<std::wstring> (*choices)();                // null: typed; else the values offered
};

// The rows that apply to an entity, in table order.
std::vector<const PxaPropertyRow*> pxaPropertyRowsOf(const AcDbEntity* entity);

// Shown where the selected entities differ.
inline constexpr const wchar_t* kVariesText = L"*多种*";
