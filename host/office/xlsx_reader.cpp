// Reading .xlsx workbooks: the workbook part that the package names, its sheets in order, the
// shared strings, and each sheet's cells with their cached values.
#include <algorithm>
#include <unordered_map>

#include "host/office/cell_formats.h"
#include "host/office/cell_text_limit.h"
#include "host/office/office_xml.h"
#include "host/office/package.h"
#include "host/office/workbook.h"
#include "host/office/workbook_parts.h"

namespace {

// Keeps the package open between calls: open finds the parts and loads the styles, while the
// shared strings wait for the first readSheet. names_ and sheetParts_ are filled from the same
// list, so one sheet index serves both.
class XlsxWorkbook : public WorkbookReader {
 public:
  bool open(std::string bytes);
  bool readSheet(std::size_t index, SheetCells& cells) override;

 private:
  bool readSharedStrings();
  bool readCell(pugi::xml_node c, CellPosition at, const std::string& part, SheetCells& cells);
  // The decimals a number of the cell format shows with (-1 for the general format).
  int decimalsOf(unsigned style);

  OfficePackage package_;
  std::vector<std::string> sheetParts_;
  std::string sharedStringsPart_;
  std::vector<std::wstring> sharedStrings_;
  bool sharedStringsRead_ = false;
  // Formats only change how numbers show: without a readable styles part they show as general.
  CellFormats formats_;
  bool formatsRead_ = false;
  std::unordered_map<unsigned, int> decimals_;
};

bool XlsxWorkbook::open(std::string bytes) {
  if (!package_.openBytes(std::move(bytes))) return fail(package_.error());
  WorkbookParts parts;
  std::wstring why;
  if (!readWorkbookParts(package_, parts, why)) return fail(why);
  names_ = std::move(parts.sheetNames);
  sheetParts_ = std::move(parts.sheets);
  sharedStringsPart_ = parts.sharedStrings;
  std::string styles;
  // A styles part that is missing, unreadable or damaged only leaves this flag false; the workbook
  // still opens.
  formatsRead_ =
      !parts.styles.empty() && package_.read(parts.styles, styles) && formats_.load(styles);
  return true;
}

int XlsxWorkbook::decimalsOf(unsigned style) {
  if (!formatsRead_) return -1;
  // Cells tend to share few styles, so each style is worked out once and then found in the map; -1
  // holds the place until the answer is in.
  auto [at, added] = decimals_.try_emplace(style, -1);
  if (added) at->second = formats_.fixedDecimalsOf(style);
  return at->second;
}

bool XlsxWorkbook::readSharedStrings() {
  // Without a shared strings part the table stays empty, which is no error in itself; a cell that
  // refers to it is refused in readCell.
  if (sharedStringsRead_ || sharedStringsPart_.empty()) return true;
  std::wstring why;
  // The leading :: picks the free function from workbook_parts.h; the bare name would find this
  // method instead.
  if (!::readSharedStrings(package_, sharedStringsPart_, sharedStrings_, why)) return fail(why);
  sharedStringsRead_ = true;
  return true;
}

bool XlsxWorkbook::readSheet(std::size_t index, SheetCells& cells) {
  // Cleared here and again on each later failure, so a caller never gets half a sheet.
  cells.clear();
  if (index >= sheetParts_.size()) return fail(L"no such sheet");
  std::string xml;
  if (!readSharedStrings() ||
      !package_.readBounded(sheetParts_[index], xml, workbookCellTextLimit()))
    return fail(package_.error());
  pugi::xml_document document;
  if (!parseXmlPart(xml, document)) return fail(L"the sheet " + names_[index] + L" is damaged");
  pugi::xml_node sheetData = childNamed(document.document_element(), "sheetData");
  // Row and column start one before the first, so an element without a reference lands right after
  // its predecessor: a row after row 5 becomes row 6, and a cell after C5 becomes D5.
  int row = -1;
  for (pugi::xml_node r = childNamed(sheetData, "row"); r; r = nextNamed(r, "row")) {
    // A row number is checked by reading it as a cell of column A: "7" is parsed as "A7", which
    // gives the zero-based row 6.
    std::string_view number = attributeNamed(r, "r");
    CellPosition rowStart;
    if (number.empty()) {
      rowStart.row = row + 1;
    } else if (!parseCellReference("A" + std::string(number), rowStart)) {
      cells.clear();
      return fail(L"a row number of the sheet " + names_[index] + L" is out of range");
    }
    row = rowStart.row;
    int column = -1;
    for (pugi::xml_node c = childNamed(r, "c"); c; c = nextNamed(c, "c")) {
      std::string_view reference = attributeNamed(c, "r");
      CellPosition at{row, column + 1};
      // A readable reference replaces the running position. An unreadable one sets row -1, so that
      // the single test below catches it together with a column out of range and a damaged value.
      if (!reference.empty() && !parseCellReference(reference, at)) at.row = -1;
      if (at.row < 0 || at.column >= kSheetColumns || !readCell(c, at, sheetParts_[index], cells)) {
        cells.clear();
        return fail(L"a cell of the sheet " + names_[index] + L" is damaged");
      }
      column = at.column;
    }
  }
  // Cells may come in any order in the file. Sorting puts equal positions next to each other, so
  // the loop below finds duplicates by comparing neighbours only.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const SheetCell& a, const SheetCell& b) { return a.at < b.at; });
  for (std::size_t i = 1; i < cells.size(); ++i)
    if (cells[i].at == cells[i - 1].at) {
      cells.clear();
      return fail(L"a cell of the sheet " + names_[index] + L" is there twice");
    }
  return true;
}

// Adds the cell's value (its cached result for a formula); false when the value is damaged or
// its text longer than a cell may hold (then saying so).
bool XlsxWorkbook::readCell(pugi::xml_node c, CellPosition at, const std::string& part,
                            SheetCells& cells) {
  std::string_view type = attributeNamed(c, "t");
  pugi::xml_node v = childNamed(c, "v");
  std::string_view text = v.text().get();
  if (!withinCellTextLimit(text)) return fail(cellTextTooLong(part));
  CellValue value;
  // An inline string keeps its text in "is" and not in "v", so this case must come before the one
  // for a missing value.
  if (type == "inlineStr") {
    pugi::xml_node is = childNamed(c, "is");
    std::wstring inlineText;
    if (is && !stringItemText(is, inlineText)) return fail(cellTextTooLong(part));
    if (is) value = CellValue::ofText(std::move(inlineText));
  } else if (!v) {
    // A cell may carry only a format; it adds nothing and is no error.
    return true;
  } else if (type == "s") {
    // The index must be whole and within the table: with three strings "2" passes, while "3", "-1"
    // and "1.5" are refused. The range is tested before the cast, which is undefined for a double
    // that does not fit.
    double index = -1;
    if (!parseNumber(text, index) || index < 0 || index >= double(sharedStrings_.size()) ||
        index != double(std::size_t(index)))
      return false;
    value = CellValue::ofText(sharedStrings_[std::size_t(index)]);
  } else if (type == "str" || type == "d") {
    // A value of type "d" stays the text the file holds; it is not turned into a number.
    value = CellValue::ofText(ooxmlText(text));
  } else if (type == "e") {
    value = CellValue::ofError(ooxmlText(text));
  } else if (type == "b") {
    // Only the digits are accepted; the words "true" and "false" count as damage.
    if (text != "0" && text != "1") return false;
    value = CellValue::ofBoolean(text == "1");
  } else if (type.empty() || type == "n") {
    double number = 0;
    if (!parseNumber(text, number)) return false;
    // A number without an s attribute has format 0. The format affects only the decimals kept with
    // the number, not the number itself.
    value = CellValue::ofNumber(number, decimalsOf(c.attribute("s").as_uint(0)));
  } else {
    return false;
  }
  if (value.kind != CellKind::Empty) cells.push_back(SheetCell{at, std::move(value)});
  return true;
}

}  // namespace

std::unique_ptr<WorkbookReader> openXlsxWorkbook(std::string bytes, std::wstring& why) {
  auto workbook = std::make_unique<XlsxWorkbook>();
  // Returning the workbook converts it to a pointer to its base class; on failure its error text
  // is copied out before the object goes away.
  if (workbook->open(std::move(bytes))) return workbook;
  why = workbook->error();
  return nullptr;
}
