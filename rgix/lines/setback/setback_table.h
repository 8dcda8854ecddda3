// The setback distance table: 22 minimum distances by road class or by use, orientation and
// height, with the option to draw the lines at once, kept in "Backline.dat" of the data folder.
#pragma once

#include <string>

#include "host/base/cstring.h"
#include "host/ge/acarray.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

inline constexpr int kSetbackValues = 22;
inline constexpr const wchar_t* kBacklineFile = L"Backline.dat";
// Bytes of the file as written: option, count, 22 doubles.
inline constexpr int kBacklineBytes = 4 + 4 + 8 * kSetbackValues;

// The defaults in index order: residential main 0-2 and secondary 3-5 (H ≥ 24, 10 ≤ H < 24,
// H < 10), non-residential 6-11 likewise, from the red line by road class low-rise 12-16 and
// high-rise 17-21.
extern const double kSetbackDefaults[kSetbackValues];

// The 22 defaults with the option on.
void setbackDefaults(int& autoGenerate, AcArray<double>& distances);

// Reads the file into the option and the table, all of it or nothing (a damaged file is kept as
// Backline.dat.damaged); nothing is told. Unless 22 values were read, the table takes the
// defaults and the option is on.
plandb::ParameterFileRead readBacklineFile(const CString& path, int& autoGenerate,
                                           AcArray<double>& distances);
// Writes the option, the count and the values whole through a temporary file; 0 with the reason
// in `why` when it cannot.
int writeBacklineFile(const CString& path, int autoGenerate, const AcArray<double>& distances,
                      std::wstring& why);

// Table index from a road red line: 12-16 below 24 m, 17-21 from 24 m; classes other than 1 to 4
// take the 其它道路 row.
int roadSetbackIndex(int roadClass, double height);
// Table index from a parcel boundary by use, orientation and height band.
int boundarySetbackIndex(bool residential, bool mainOrientation, double height);

}  // namespace rgix
