// Utility load rates per land-use code: PowerParm.dat of the data folder and the built-in rows.
#pragma once

#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

inline constexpr const wchar_t* kPowerParmFile = L"PowerParm.dat";
// Codes are kept to this many characters.
inline constexpr int kPowerCodeLength = 19;

struct PowerRate {
  CString code;
  double water = 0;      // litres per m2 of floor area
  double power = 0;      // watts per m2
  double telephone = 0;  // lines per m2
};

// The records of PowerParm.dat, emptied first; 1 when any was read. A damaged file is refused
// whole and told (and kept as PowerParm.dat.damaged).
int M_ReadPowerParms(std::vector<PowerRate>& records);
// The same, telling nothing.
plandb::ParameterFileRead readPowerParms(std::vector<PowerRate>& records);
// The file's bytes.
std::vector<char> powerParmBytes(const std::vector<PowerRate>& records);
// Writes PowerParm.dat whole through a temporary file; false (and why) when it cannot.
bool M_WritePowerParms(const std::vector<PowerRate>& records, CString* why = nullptr);
// The built-in rows, in their order.
std::vector<PowerRate> M_DefaultPowerParms();
// Reads the rows of the text table (codes | water | power | telephone, '#' comments).
std::vector<PowerRate> powerRatesFromTable(std::string_view table);
// The first record of the code, case ignored; null when none.
const PowerRate* M_FindPowerRate(const std::vector<PowerRate>& records, const CString& code);

}  // namespace rgix
