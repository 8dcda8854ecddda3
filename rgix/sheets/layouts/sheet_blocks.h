// The blocks a sheet page gives meaning to, and how their references are recognised.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbBlockReference;

namespace rgix {

inline constexpr const wchar_t* kIndexBlockName = L"图则指标";
inline constexpr const wchar_t* kScaleBarName = L"图则比例尺";
// The parcel-number tag an index block may carry besides the table's first field name.
inline constexpr const wchar_t* kParcelCodeTag = L"地块编码";

// The ids of the reference's attributes in order.
AcDbObjectIdArray attributesOf(const AcDbBlockReference& reference);
// Whether an attribute tag names the parcel: the table's first field or 地块编码, ignoring case.
bool isNumberTag(const CString& tag, const CString& firstField);

}  // namespace rgix
