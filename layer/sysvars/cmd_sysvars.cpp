// resetvar applies the settings of SysVarSet.dat; cmpvar records the variables of
// SysVarCom.dat, then reports the changed ones or sets them back, once per recording.
#include "host/ed/command.h"
#include "host/rx/print.h"
#include "layer/sysvars/sysvars_memory.h"
#include "layer/sysvars/sysvar_files.h"
#include "layer/sysvars/sysvars_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"

namespace layer {
namespace {

enum CompareMode { kReport = 0, kRestore = 1 };

// The names of SysVarCom.dat; a damaged file fails the command and gives none.
bool readNames(std::vector<CString>& names) {
  const plandb::ParameterFileRead read = readSysVarNames(sysVarFilePath(kSysVarComFile), names);
  if (!read.damaged()) return true;
  M_ReportFailure(L"\n系统变量文件" + read.path + L"已损坏!", read.why);
  return false;
}

void RecordSysVars(std::vector<CString>& values) {
  std::vector<CString> names;
  if (!readNames(names)) return;
  for (const CString& name : names) {
    CString text;
    if (!sysVarValueText(name, text)) acutPrintf(L"\n%s", name.GetString());
    values.push_back(text);
  }
}

// Nothing is compared when the file's names no longer match the recording in number.
void CompareSysVars(const std::vector<CString>& values, CompareMode mode) {
  std::vector<CString> names;
  if (!readNames(names) || names.size() != values.size()) return;
  for (size_t i = 0; i < names.size(); ++i) {
    CString now;
    if (!sysVarValueText(names[i], now) || now.CompareNoCase(values[i]) == 0) continue;
    if (mode == kReport)
      acutPrintf(L"\n%s:%s->%s", names[i].GetString(), values[i].GetString(), now.GetString());
    else
      setSysVarFromText(names[i], values[i]);
  }
}

}  // namespace

// CMDECHO and REGENMODE stay at 0 unless the file sets them. A damaged file keeps what the
// records before the damage set, and fails the command.
void ResetVarCmd() {
  M_SetSysVar(L"cmdecho", 0);
  M_SetSysVar(L"regenmode", 0);
  acedCommand(RTSTR, L"_.shademode", RTSTR, L"2d", RTNONE);
  const CString path = sysVarFilePath(kSysVarSetFile);
  const plandb::ParameterFileRead read =
      readSysVarSet(path, [](const SysVarRecord& r) { applySysVarRecord(r); });
  if (read.damaged())
    M_ReportFailure(L"\n系统变量文件" + path + L"已损坏, 其后的变量未设置!", read.why);
}

void CmpVarCmd() {
  std::vector<CString>& recorded = sysvarsMemory().recordedVarValues;
  int answer = 0;
  if (!M_GetInt(kChooseVarCheck, recorded.empty() ? 0 : 1, answer, 0)) return;
  switch (answer) {
    case 0:
      recorded.clear();
      RecordSysVars(recorded);
      break;
    case 1:
    case 2:
      CompareSysVars(recorded, answer == 1 ? kReport : kRestore);
      recorded.clear();
      break;
    default: break;
  }
}

}  // namespace layer
