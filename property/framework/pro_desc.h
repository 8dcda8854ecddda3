// ProDesc: one property of a set, as the palette knows it. A property's index is its position in
// its set's table.
#pragma once

#include <cstdint>

#include "host/win/dynamic_property.h"

namespace property {

enum ProKind : std::int32_t { kPlain = 0, kEnumerated = 1, kDialog = 2 };

struct ProDesc {
  std::int32_t category;     // position in the set's category names
  const wchar_t* name;       // shown in the palette
  const wchar_t* description;
  VARTYPE type;              // VT_I4, VT_R8, VT_BSTR or VT_BOOL
  std::int32_t kind;         // ProKind
};

}  // namespace property
