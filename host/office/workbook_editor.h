// Changing a workbook or a workbook template: string cells written, a sheet's cells given the
// text number format, texts replaced over a sheet without regard to case. Saved as a workbook
// (a template's content type becomes a workbook's), every part not changed kept as it was.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/office/cells.h"
#include "host/office/package.h"

class WorkbookEditor {
 public:
  WorkbookEditor();
  ~WorkbookEditor();
  WorkbookEditor(const WorkbookEditor&) = delete;
  WorkbookEditor& operator=(const WorkbookEditor&) = delete;

  // Opens an .xlsx workbook or template; false (with error()) when it is no workbook or damaged.
  bool open(const wchar_t* path);
  const std::vector<std::wstring>& sheetNames() const { return names_; }
  // A sheet's index by its name, ignoring case; -1 when there is none.
  int findSheet(const std::wstring& name) const;

  // Writes a string cell, keeping the cell's format. False (with error()) when the sheet is
  // damaged or the cell lies beyond the largest sheet.
  bool setText(int sheet, CellPosition at, const std::wstring& text);
  // Gives every cell of the sheet, and every cell written to it later, the number format "@".
  bool setTextFormat(int sheet);
  // Replaces `what` by `with` in every string cell of the sheet, without regard to case: the
  // number of cells changed, or -1 (with error()) when the sheet is damaged.
  int replaceText(int sheet, const std::wstring& what, const std::wstring& with);

  // Saves the workbook whole to a temporary file renamed over `path`; false (with error()) on
  // failure, the old file then intact.
  bool save(const wchar_t* path);
  const std::wstring& error() const { return error_; }

 private:
  struct Sheet;
  bool fail(std::wstring why);
  Sheet* loadSheet(int sheet);
  bool loadSharedStrings();
  bool loadStyles();
  // The index of a cell format like `style` but with the text number format.
  unsigned textStyleOf(unsigned style);

  OfficePackage package_;
  std::string workbookPart_, sharedStringsPart_, stylesPart_;
  std::vector<std::wstring> names_;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::vector<std::wstring> sharedStrings_;
  bool sharedStringsLoaded_ = false;
  struct Styles;
  std::unique_ptr<Styles> styles_;
  std::wstring error_;
};
