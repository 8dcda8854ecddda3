// ListMem: the memory status record printed line by line.
#include "host/rx/print.h"
#include "text/tools/openers/memory_report.h"
#include "text/tools/openers/openers_commands.h"

namespace text {

void ListMem() {
  MEMORYSTATUS status;
  status.dwLength = sizeof(status);
  GlobalMemoryStatus(&status);
  for (const CString& line : memoryReport(status)) acutPrintf(L"%s", line.GetString());
}

}  // namespace text
