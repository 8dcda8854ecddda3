// Changing a workbook or a workbook template: string cells and typed entries written, a sheet's
// cells given the text number format, texts replaced over a sheet without regard to case. Saved
// as a workbook (a template's content type becomes a workbook's), every part not changed kept as
// it was.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "host/office/cells.h"
#include "host/office/package.h"

class CellFormats;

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
  // Writes a cell as a sheet takes a typed entry: a number cell when the text reads as a plain
  // number (enteredValue) and the cell's format is not text, in the cell's own number format or,
  // when that is the general one, shown with the text's decimals; else a string cell. Fails as
  // setText does.
  bool setEntry(int sheet, CellPosition at, const std::wstring& text);
  // Gives every cell of the sheet, and every cell written to it later, the number format "@".
  bool setTextFormat(int sheet);
  // Replaces `what` by `with` in every string cell of the sheet, without regard to case, each
  // changed cell written again as an entry (setEntry): the number of cells changed, or -1 (with
  // error()) when the sheet is damaged.
  int replaceText(int sheet, const std::wstring& what, const std::wstring& with);

  // Saves the workbook whole to a temporary file renamed over `path`; false (with error()) on
  // failure, the old file then intact.
  bool save(const wchar_t* path);
  const std::wstring& error() const { return error_; }

 private:
  struct Sheet;
  bool fail(std::wstring why);
  Sheet* loadSheet(int sheet);
  // The cell, made when missing and emptied of its value; null (with error()) on failure.
  pugi::xml_node emptiedCell(int sheet, CellPosition at, Sheet*& loaded);
  bool loadSharedStrings();
  bool loadStyles();

  OfficePackage package_;
  std::string workbookPart_, sharedStringsPart_, stylesPart_;
  std::vector<std::wstring> names_;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::vector<std::wstring> sharedStrings_;
  bool sharedStringsLoaded_ = false;
  std::unique_ptr<CellFormats> styles_;
  std::wstring error_;
};
