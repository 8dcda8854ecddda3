#include "host/commands/view/output_file.h"

#include "host/base/paths.h"
#include "host/rx/print.h"

void pxaReportCannotWrite(const std::wstring& name) {
  const CString folder = folderOf(normalizePath(name.c_str()));
  if (!folder.IsEmpty() && !folderExists(folder))
    acutPrintf(L"\nCannot write %ls: the folder %ls does not exist.", name.c_str(),
               folder.GetString());
  else
    acutPrintf(L"\nCannot write %ls.", name.c_str());
}
