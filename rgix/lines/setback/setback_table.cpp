/*
 * Moves the setback distances between memory and an archive file, and turns a road class or a
 * parcel's use, orientation and height into a table index. Reader and writer must keep the same
 * field order: option, count, values. The index functions count on the full table, which the
 * reader ensures by falling back to the defaults.
 */
#include "rgix/lines/setback/setback_table.h"

#include <vector>

#include "host/base/archive.h"

namespace rgix {

const double kSetbackDefaults[kSetbackValues] = {15, 9,  6,  10, 7,  5, 15, 9,  6,  10, 7,
                                                 5,  35, 20, 15, 10, 6, 35, 25, 20, 15, 10};

void setbackDefaults(int& autoGenerate, AcArray<double>& distances) {
  distances.setLogicalLength(0);
  for (double d : kSetbackDefaults) distances.append(d);
  autoGenerate = 1;
}

plandb::ParameterFileRead readBacklineFile(const CString& path, int& autoGenerate,
                                           AcArray<double>& distances) {
  // Emptied first, so a failed read leaves a length of 0 and the check at the end brings in the
  // defaults.
  distances.setLogicalLength(0);
  int option = 0;
  AcArray<double> values;
  const plandb::ParameterFileRead read = plandb::readParameterFile(path, [&](CArchive& ar) {
    int count = 0;
    ar >> option;
    if (!ar.ok() || !ar.readCount(count, sizeof(double))) return false;
    for (int i = 0; i < count && ar.ok(); ++i) {
      double v = 0;
      ar >> v;
      values.append(v);
    }
    return ar.ok();
  });
  if (read.complete()) {
    autoGenerate = option;
    distances = values;
  }
  if (distances.length() != kSetbackValues) setbackDefaults(autoGenerate, distances);
  return read;
}

int writeBacklineFile(const CString& path, int autoGenerate, const AcArray<double>& distances,
                      std::wstring& why) {
  auto store = [&](CArchive& ar) {
    ar << autoGenerate << distances.length();
    for (int i = 0; i < distances.length(); ++i) ar << distances[i];
  };
  return pxaWriteArchiveFile(path, store, &why) ? 1 : 0;
}

// Class 3 at 30 m gives 17 + 2 = 19, by default 20.
int roadSetbackIndex(int roadClass, double height) {
  const int row = roadClass >= 1 && roadClass <= 4 ? roadClass - 1 : 4;
  return (height < 24 ? 12 : 17) + row;
}

// Non-residential, secondary orientation at 12 m gives 6 + 3 + 1 = 10, by default 7.
int boundarySetbackIndex(bool residential, bool mainOrientation, double height) {
  const int band = height < 10 ? 2 : height < 24 ? 1 : 0;
  return (residential ? 0 : 6) + (mainOrientation ? 0 : 3) + band;
}

}  // namespace rgix
