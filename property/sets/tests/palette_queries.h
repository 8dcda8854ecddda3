// What the palette asks of one property object, answered plainly for the set tests.
#pragma once

#include <cstdint>

#include "property/framework/tests/property_fixture.h"

namespace proptest {

// The enumeration interface of a property; the reference it gives is let go at once.
inline IDynamicEnumProperty* enumerationOf(IDynamicProperty* property) {
  void* found = nullptr;
  if (FAILED(property->QueryInterface(IID_IDynamicEnumProperty, &found))) return nullptr;
  property->Release();
  return static_cast<IDynamicEnumProperty*>(found);
}

// The number of values of an enumerated property (-5 when it answers none).
inline std::int32_t valueCount(IDynamicProperty* property) {
  std::int32_t count = -5;
  enumerationOf(property)->GetNumPropertyValues(&count);
  return count;
}

// The value name at a position, "(none)" when none is given.
inline CString valueNameAt(IDynamicProperty* property, std::int32_t position) {
  BSTR name = nullptr;
  enumerationOf(property)->GetPropValueName(position, &name);
  CString text = name ? CString(name) : CString(L"(none)");
  SysFreeString(name);
  return text;
}

// The current value as a number (a real or an integer); -99 for any other kind.
inline double numberShown(IDynamicProperty* property, AcDbObjectId id) {
  Value value;
  property->GetCurrentValueData(id, &value.v);
  return value.v.vt == VT_R8 ? value.v.dblVal : value.v.vt == VT_I4 ? value.v.lVal : -99;
}

// The current value as a text; "(no text)" for any other kind.
inline CString textShown(IDynamicProperty* property, AcDbObjectId id) {
  Value value;
  property->GetCurrentValueData(id, &value.v);
  return value.v.vt == VT_BSTR ? CString(value.v.bstrVal) : CString(L"(no text)");
}

}  // namespace proptest
