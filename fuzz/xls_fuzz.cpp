// Fuzzes the legacy workbook reader (.xls, through libfreexl): the input is a workbook file that
// is opened and whose every sheet is read. There is no writer of the legacy form to come back
// through. Its seeds are workbooks that tools/fuzz writes with python3-xlwt.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "host/office/legacy_workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  if (!file.put(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openLegacyWorkbook(file.path().c_str(), why);
  SheetCells cells;
  for (std::size_t i = 0; workbook && i < workbook->sheetNames().size(); ++i)
    workbook->readSheet(i, cells);
  return 0;
}
