#include "host/commands/files/dxf_report.h"

#include <map>

#include "host/db/filer/dxf_reader.h"
#include "host/rx/print.h"

namespace {

// "12 LINE, 3 CIRCLE"
std::wstring counted(const std::map<std::wstring, int>& counts) {
  std::wstring text;
  for (const auto& [kind, count] : counts)
    text += (text.empty() ? L"" : L", ") + std::to_wstring(count) + L" " + kind;
  return text;
}

}  // namespace

void pxaPrintDxfReadReport(const std::wstring& name, Acad::ErrorStatus es,
                           const DxfReadReport& report) {
  if (es != Acad::eOk) return (void)acutPrintf(L"\n%ls: %ls\n", name.c_str(), report.message.c_str());
  std::wstring read = counted(report.read);
  acutPrintf(L"\n%ls: %ls.", name.c_str(), read.empty() ? L"no entities" : read.c_str());
  std::wstring passed;
  const std::pair<const wchar_t*, const std::map<std::wstring, int>*> parts[] = {
      {L"entities of kinds not supported ", &report.skipped},
      {L"objects of kinds not supported ", &report.skippedObjects},
      {L"objects whose groups could not be taken ", &report.refused},
  };
  for (const auto& [what, counts] : parts)
    if (!counts->empty()) passed += (passed.empty() ? L"" : L"; ") + std::wstring(what) + counted(*counts);
  if (!passed.empty()) acutPrintf(L"\nPassed over: %ls.", passed.c_str());
  acutPrintf(L"\n");
}
