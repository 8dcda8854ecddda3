// "sunlight.dat" of the current code standard's data folder, read whole.
#include "plandb/helpers/sunlight_place.h"

plandb::ParameterFileRead ReadSunlightPlace(SunlightPlace& place) {
  return plandb::readDataFolderFile(
      L"sunlight.dat", [&](CArchive& ar) { return loadSunlightPlace(ar, place); });
}
