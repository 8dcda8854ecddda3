// ExitLine.dat of the data folder: the distances between a vehicle entrance and a road junction,
// row = class of the road along whose curb the line runs, column = class of the crossing road,
// both in the order 主干道, 次干道, 支路, 其它道路; and how the junction arc is measured.
#pragma once

#include <array>
#include <string>

#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

inline constexpr int kExitLineCells = 16;
// 16 doubles, then the int32 arc mode.
inline constexpr int kExitLineBytes = kExitLineCells * 8 + 4;
inline constexpr const wchar_t* kExitLineFile = L"ExitLine.dat";

struct ExitLineParams {
  std::array<double, kExitLineCells> values{160, 135, 100, 100,  //
                                            135, 135, 100, 70,   //
                                            70,  70,  70,  70,   //
                                            70,  70,  70,  70};
  // 1: measured from the junction arc's end points; 0: from its end tangents' intersection.
  int arcMode = 0;
};

// Reads the data folder's file `name` into `params`; 1 when read. A missing file, a damaged one
// (not its 132 bytes: told, and kept as NAME.damaged) or no data folder give 0 with `params`
// untouched.
int M_ReadExitLine(const CString& name, ExitLineParams& params);
// The same, telling nothing.
plandb::ParameterFileRead readExitLine(const CString& name, ExitLineParams& params);
// Writes the 132 bytes whole through a temporary file; 1 when written, else 0 with the reason in
// `why`.
int M_WriteExitLine(const CString& name, const ExitLineParams& params, std::wstring& why);

}  // namespace rgix
