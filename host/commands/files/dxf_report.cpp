/*
 * Turns the outcome of a DXF read into lines on the command line. A failed read prints its message
 * and nothing more. Otherwise the entities read come first, and each further section is printed
 * only when it has something to tell. Maps of kind and count share one formatter, and the list of
 * refused names has another that cuts it short.
 */
#include "host/commands/files/dxf_report.h"

#include <map>
#include <string>
#include <vector>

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

// The first names and how many more: "CIRCLE 2D, CIRCLE 2E and 3 more".
std::wstring named(const std::vector<std::wstring>& names) {
  constexpr std::size_t kNamed = 20;
  std::wstring text;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i)
    text += (i ? L", " : L"") + names[i];
  // With 23 names the first 20 are listed, followed by "and 3 more"; with exactly 20 nothing is
  // added.
  if (names.size() > kNamed) text += L" and " + std::to_wstring(names.size() - kNamed) + L" more";
  return text;
}

}  // namespace

void pxaPrintDxfReadReport(const std::wstring& name, Acad::ErrorStatus es,
                           const DxfReadReport& report) {
  if (es != Acad::eOk) return (void)acutPrintf(L"\n%ls: %ls", name.c_str(), report.message.c_str());
  std::wstring read = counted(report.read);
  acutPrintf(L"\n%ls: %ls.", name.c_str(), read.empty() ? L"no entities" : read.c_str());
  std::wstring passed;
  // Pointers keep the report's maps from being copied; the order here is the order in the printed
  // line.
  const std::pair<const std::map<std::wstring, int>*, const wchar_t*> parts[] = {
      {&report.skipped, L" (entities of kinds not supported)"},
      {&report.skippedObjects, L" (objects of kinds not supported)"},
      {&report.refused, L" (their groups could not be taken)"},
  };
  for (const auto& [counts, why] : parts)
    if (!counts->empty()) passed += (passed.empty() ? L"" : L"; ") + counted(*counts) + why;
  if (!report.kept.empty())
    acutPrintf(L"\nKept as read (kinds not modelled, written back by DXFOUT): %ls.",
               counted(report.kept).c_str());
  for (const std::wstring& warning : report.warnings)
    acutPrintf(L"\nRead with a fault: %ls.", warning.c_str());
  if (!report.layersMade.empty())
    acutPrintf(L"\nLayers made as the entities name them (the file's LAYER table lacks them): "
               L"%ls.",
               dxfLayersMadeText(report).c_str());
  if (!report.repaired.empty())
    acutPrintf(L"\nFaults made good: %ls.", counted(report.repaired).c_str());
  if (!passed.empty()) acutPrintf(L"\nPassed over: %ls.", passed.c_str());
  if (!report.refusedNamed.empty())
    acutPrintf(L"\nRefused: %ls.", named(report.refusedNamed).c_str());
}
