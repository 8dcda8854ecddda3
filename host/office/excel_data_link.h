// The workbook adapter of data links ("AcExcel"): the connection string is the workbook's path,
// "!" and a sheet's name; the contents run from the sheet's first cell to its last used row and
// column. Registered when the host loads.
#pragma once

#include <string>

#include "host/db/datalink.h"

class ExcelDataAdapter : public AcDbDataAdapter {
 public:
  bool read(const std::wstring& connection, DataLinkCells& cells, std::wstring& why) override;
  // Writes the cells from the sheet's first cell as typed entries (numbers stay numbers),
  // keeping their formats, and saves the workbook in place.
  bool write(const std::wstring& connection, const DataLinkCells& cells,
             std::wstring& why) override;
};

// Splits "path!sheet" at its last "!"; false without one.
bool splitExcelConnection(const std::wstring& connection, std::wstring& path, std::wstring& sheet);
