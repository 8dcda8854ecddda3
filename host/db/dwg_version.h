// The drawing-file versions a caller may ask a save for. The host writes one drawing format:
// every version is written in it.
#pragma once

namespace AcDb {

enum AcDbDwgVersion {
  kDHL_CURRENT = 0,
  kDHL_1014 = 21,  // R14
  kDHL_1015 = 23,  // R2000
  kDHL_1800 = 25,  // R2004
  kDHL_2100 = 27,  // R2007
  kDHL_2400 = 29,  // R2010
};

}  // namespace AcDb
