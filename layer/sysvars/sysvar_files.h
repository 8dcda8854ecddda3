// The system-variable files of the data folder: SysVarSet.dat (settings that resetvar applies)
// and SysVarCom.dat (names that cmpvar records and compares), and variable values as texts.
#pragma once

#include <functional>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace layer {

inline constexpr const wchar_t* kSysVarSetFile = L"SysVarSet.dat";
inline constexpr const wchar_t* kSysVarComFile = L"SysVarCom.dat";

// One setting; every record carries all seven fields whatever its type.
struct SysVarRecord {
  CString name;
  int type = 0;  // 0 short (low 16 bits of intValue), 1 real x, 2 text, 3 point x,y, 4 x,y,z
  int intValue = 0;
  double x = 0, y = 0, z = 0;
  CString text;
};

// Reads the records in file order, handing each whole one to `each` as it is read: a damaged
// file has handed over the records before the damage (and is kept as SysVarSet.dat.damaged).
plandb::ParameterFileRead readSysVarSet(const CString& path,
                                        const std::function<void(const SysVarRecord&)>& each);
// The names of SysVarCom.dat in file order; none when the file is missing or damaged.
plandb::ParameterFileRead readSysVarNames(const CString& path, std::vector<CString>& names);
// The records from an archive: false for a negative count.
bool loadSysVarSetRecords(CArchive& ar, const std::function<void(const SysVarRecord&)>& each);
bool loadSysVarNames(CArchive& ar, std::vector<CString>& names);

// Writers of the two files, for the data tables the build ships.
std::vector<unsigned char> sysVarSetBytes(const std::vector<SysVarRecord>& records);
std::vector<unsigned char> sysVarNamesBytes(const std::vector<CString>& names);

// Sets the host variable from a record: false when the host refuses it or the type is unknown.
bool applySysVarRecord(const SysVarRecord& record);
// The value text of a host variable ("%.4f" reals, "%.4f,%.4f" and "%.4f,%.4f,%.4f" points,
// "%d" shorts, the text itself); false when the host does not give the variable.
bool sysVarValueText(const CString& name, CString& text);
// Sets a variable back from its value text, by the type the host gives it now.
void setSysVarFromText(const CString& name, const CString& text);

// The two files of the current data folder ("" while the installation folder is unknown).
CString sysVarFilePath(const wchar_t* file);

}  // namespace layer
