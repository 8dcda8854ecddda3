// Reading workbooks: .xlsx, and legacy .xls workbooks, told apart by their content.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/office/cells.h"

class WorkbookReader {
 public:
  virtual ~WorkbookReader() = default;
  // The sheets' names in workbook order.
  const std::vector<std::wstring>& sheetNames() const { return names_; }
  // The cells of the sheet that hold a value, row by row; false (with error()) when the sheet is
  // damaged, and then no cells.
  virtual bool readSheet(std::size_t index, SheetCells& cells) = 0;
  const std::wstring& error() const { return error_; }

 protected:
  bool fail(std::wstring why);
  std::vector<std::wstring> names_;
  std::wstring error_;
};

// Opens a workbook file; null (with why) when it is neither kind or is damaged.
std::unique_ptr<WorkbookReader> openWorkbook(const wchar_t* path, std::wstring& why);
// The same for the bytes of an .xlsx workbook.
std::unique_ptr<WorkbookReader> openXlsxWorkbook(std::string bytes, std::wstring& why);
// A sheet's index by its name, ignoring case; -1 when there is none.
int findSheet(const WorkbookReader& workbook, const std::wstring& name);
