#include "host/office/legacy_workbook.h"

#include <freexl.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

class LegacyWorkbook : public WorkbookReader {
 public:
  ~LegacyWorkbook() override {
    if (handle_) freexl_close(handle_);
  }
  bool open(const wchar_t* path);
  bool readSheet(std::size_t index, SheetCells& cells) override;

 private:
  const void* handle_ = nullptr;
};

bool LegacyWorkbook::open(const wchar_t* path) {
  // The handle is closed even when opening fails.
  if (freexl_open(nativePath(path).c_str(), &handle_) != FREEXL_OK)
    return fail(L"the legacy workbook is damaged");
  unsigned int count = 0;
  if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
    return fail(L"the legacy workbook is damaged");
  for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK)
      return fail(L"the legacy workbook is damaged");
    names_.push_back(utf8ToWideLenient(name ? name : ""));
  }
  return true;
}

bool LegacyWorkbook::readSheet(std::size_t index, SheetCells& cells) {
  cells.clear();
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (index >= names_.size() ||
      freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK)
    return fail(L"the sheet cannot be read");
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(handle_, row, column, &cell) != FREEXL_OK) {
        cells.clear();
        return fail(L"a cell of the sheet " + names_[index] + L" is damaged");
      }
      CellValue value;
      switch (cell.type) {
        case FREEXL_CELL_INT: value = CellValue::ofNumber(cell.value.int_value); break;
        case FREEXL_CELL_DOUBLE: value = CellValue::ofNumber(cell.value.double_value); break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          value = CellValue::ofText(
              utf8ToWideLenient(cell.value.text_value ? cell.value.text_value : ""));
          break;
        default: continue;
      }
      cells.push_back(SheetCell{CellPosition{int(row), int(column)}, std::move(value)});
    }
  return true;
}

}  // namespace

std::unique_ptr<WorkbookReader> openLegacyWorkbook(const wchar_t* path, std::wstring& why) {
  auto workbook = std::make_unique<LegacyWorkbook>();
  if (workbook->open(path)) return workbook;
  why = workbook->error();
  return nullptr;
}
