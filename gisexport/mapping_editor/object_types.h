// The CAD object types a layer mapping may take, in the order the layer dialog lists them: the
// caption shown, the key the selection filter uses, and the GIS layer kinds it offers.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace gisexport {

struct CadObjectType {
  const wchar_t* caption;
  const wchar_t* key;
  const wchar_t* kinds;  // each kind followed by ";"
};

// The 32 rows in list order.
const std::vector<CadObjectType>& CadObjectTypes();

// The row whose caption equals the text without regard to case; null for none.
const CadObjectType* FindCadObjectType(const CString& caption);

// The GIS layer kinds the row offers, in the order "点", "线", "面", "注记", "图像".
std::vector<CString> OfferedLayerKinds(const CadObjectType& type);

}  // namespace gisexport
