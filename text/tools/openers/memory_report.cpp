/*
 * Turns a memory status record into printable lines, the load first and then the counts in the
 * order of a table that pairs each name with a pointer to member, so a further SIZE_T count needs
 * only a new row.
 */
#include "text/tools/openers/memory_report.h"

#include <cinttypes>

namespace text {
namespace {

struct Field {
  const wchar_t* name;
  SIZE_T MEMORYSTATUS::*count;
};

constexpr Field kCounts[] = {
    {L"TotalPhys", &MEMORYSTATUS::dwTotalPhys},
    {L"AvailPhys", &MEMORYSTATUS::dwAvailPhys},
    {L"TotalPageFile", &MEMORYSTATUS::dwTotalPageFile},
    {L"AvailPageFile", &MEMORYSTATUS::dwAvailPageFile},
    {L"TotalVirtual", &MEMORYSTATUS::dwTotalVirtual},
    {L"AvailVirtual", &MEMORYSTATUS::dwAvailVirtual},
};

// The counts pass 32 bits on machines of today: printed whole, where "%X" would cut them.
CString hexLine(const wchar_t* name, unsigned long long value) {
  CString line;
  // A load of 50 becomes "\nMemoryLoad:32".
  line.Format(L"\n%s:%llX", name, value);
  return line;
}

}  // namespace

std::vector<CString> memoryReport(const MEMORYSTATUS& status) {
  std::vector<CString> lines{hexLine(L"MemoryLoad", status.dwMemoryLoad)};
  for (const Field& field : kCounts) lines.push_back(hexLine(field.name, status.*field.count));
  return lines;
}

}  // namespace text
