/*
 * Edits an .xlsx package in memory and writes it out whole at the end. Opening only finds the
 * parts; a sheet, the shared strings and the cell formats are each parsed when a call first needs
 * them. A parsed sheet is indexed by row and column, and every write goes through one step that
 * finds or makes the cell, empties it and marks the sheet changed. New strings are written into
 * the cells themselves, so the shared strings are only read. Saving puts back just the changed
 * sheets and formats before the package is written.
 */
#include "host/office/workbook_editor.h"

#include <algorithm>
#include <climits>
#include <pugixml.hpp>

#include "host/base/codepage.h"
#include "host/base/cstring.h"
#include "host/office/cell_formats.h"
#include "host/office/cell_text_limit.h"
#include "host/office/office_xml.h"
#include "host/office/workbook_parts.h"
#include "host/office/workbook_writer.h"

namespace {

constexpr const char* kStylesType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* kStylesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
// A cell without the attribute has style 0.
unsigned styleOf(pugi::xml_node c) { return c.attribute("s").as_uint(0); }

}  // namespace

// A parsed sheet and an index into it. The nodes in the index are handles into the document, so a
// row or cell added to the tree must be added to the index too, at the matching place.
struct WorkbookEditor::Sheet {
  struct Row {
    pugi::xml_node node;
    std::vector<std::pair<int, pugi::xml_node>> cells;  // by column, in order
  };
  std::string part;
  pugi::xml_document document;
  pugi::xml_node data;
  // Element names with the sheet's namespace prefix.
  std::string rowName, cellName, inlineName, textName, valueName;
  // The ordering matters: it gives the neighbour before which a new row is inserted, and the first
  // and last row for the dimension.
  std::map<int, Row> rows;  // by row, from 0
  bool loaded = false;
  bool changed = false;
  // Once set, each newly made cell gets textStyle.
  bool textFormat = false;
  unsigned textStyle = 0;

  Row& rowAt(int row);
  pugi::xml_node cellAt(Row& row, CellPosition at);
  std::string dimension() const;
};

// Finds a row or makes it in its place, since rows must stand in ascending order in the file. With
// rows 0 and 4 present, asking for row 2 finds 4 as the next one and inserts a row numbered "3"
// before it, because the file counts from 1.
WorkbookEditor::Sheet::Row& WorkbookEditor::Sheet::rowAt(int row) {
  auto found = rows.find(row);
  if (found != rows.end()) return found->second;
  auto next = rows.upper_bound(row);
  pugi::xml_node node = next == rows.end()
                            ? data.append_child(rowName.c_str())
                            : data.insert_child_before(rowName.c_str(), next->second.node);
  node.append_attribute("r") = row + 1;
  return rows.emplace(row, Row{node, {}}).first->second;
}

// Does the same for a cell within its row, by binary search over the sorted columns. The position
// found serves both the tree and the index, so the vector must not change between the search and
// the insertion.
pugi::xml_node WorkbookEditor::Sheet::cellAt(Row& row, CellPosition at) {
  auto next = std::lower_bound(row.cells.begin(), row.cells.end(), at.column,
                               [](const auto& cell, int column) { return cell.first < column; });
  if (next != row.cells.end() && next->first == at.column) return next->second;
  pugi::xml_node c = next == row.cells.end()
                         ? row.node.append_child(cellName.c_str())
                         : row.node.insert_child_before(cellName.c_str(), next->second);
  c.append_attribute("r") = cellReference(at).c_str();
  if (textFormat) c.append_attribute("s") = textStyle;
  row.cells.emplace(next, at.column, c);
  return c;
}

// Each row's cells are sorted, so its first and last cell are enough to find the column range.
// Cells B2, C2 and D5 give "B2:D5"; a sheet without cells gives "A1".
std::string WorkbookEditor::Sheet::dimension() const {
  int firstColumn = INT_MAX, lastColumn = -1;
  for (const auto& [number, row] : rows)
    if (!row.cells.empty()) {
      firstColumn = std::min(firstColumn, row.cells.begin()->first);
      lastColumn = std::max(lastColumn, row.cells.rbegin()->first);
    }
  if (lastColumn < 0) return "A1";
  return cellReference({rows.begin()->first, firstColumn}) + ":" +
         cellReference({rows.rbegin()->first, lastColumn});
}

WorkbookEditor::WorkbookEditor() = default;
WorkbookEditor::~WorkbookEditor() = default;

bool WorkbookEditor::fail(std::wstring why) {
  // The latest reason replaces an earlier one, so an editor can go on being used after a failed
  // call.
  error_ = std::move(why);
  return false;
}

bool WorkbookEditor::open(const wchar_t* path) {
  if (!package_.open(path)) return fail(package_.error());
  WorkbookParts parts;
  std::wstring why;
  if (!readWorkbookParts(package_, parts, why)) return fail(why);
  workbookPart_ = parts.workbook;
  sharedStringsPart_ = parts.sharedStrings;
  stylesPart_ = parts.styles;
  names_ = std::move(parts.sheetNames);
  // The sheets stand in the same order as the names, so one index serves both. Nothing is parsed
  // yet, and damage inside a sheet shows up at its first use.
  for (const std::string& part : parts.sheets) {
    sheets_.push_back(std::make_unique<Sheet>());
    sheets_.back()->part = part;
  }
  return true;
}

int WorkbookEditor::findSheet(const std::wstring& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (CString(names_[i]).CompareNoCase(name.c_str()) == 0) return int(i);
  return -1;
}

WorkbookEditor::Sheet* WorkbookEditor::loadSheet(int index) {
  // The comma expression records the error and then yields the null that is returned; the same
  // form is used further down.
  if (index < 0 || std::size_t(index) >= sheets_.size()) return fail(L"no such sheet"), nullptr;
  Sheet& sheet = *sheets_[std::size_t(index)];
  if (sheet.loaded) return &sheet;
  const std::wstring damaged = L"the sheet " + names_[std::size_t(index)] + L" is damaged";
  std::string xml;
  if (!package_.readBounded(sheet.part, xml, workbookCellTextLimit()))
    return fail(package_.error()), nullptr;
  if (!parseXmlPart(xml, sheet.document) ||
      !(sheet.data = childNamed(sheet.document.document_element(), "sheetData")))
    return fail(damaged), nullptr;
  // The prefix includes its colon: a sheet written with <x:sheetData> gets new elements named
  // "x:row" and "x:c", which keeps them in the sheet's namespace.
  const std::string prefix = namespacePrefix(sheet.data);
  sheet.rowName = prefix + "row";
  sheet.cellName = prefix + "c";
  sheet.inlineName = prefix + "is";
  sheet.textName = prefix + "t";
  sheet.valueName = prefix + "v";
  // Rows and cells get their references written out, so that new ones can go between them.
  int row = -1;
  for (pugi::xml_node r = childNamed(sheet.data, "row"); r; r = nextNamed(r, "row")) {
    // A row without a number follows the one before it. This default is overwritten when a number
    // is given; the "A" put in front lets the cell reference parser read it, so "5" is read as A5,
    // row 4.
    CellPosition rowStart{row + 1, 0};
    std::string_view number = attributeNamed(r, "r");
    if (!number.empty() && !parseCellReference("A" + std::string(number), rowStart))
      return fail(damaged), nullptr;
    // Rows must strictly ascend. A repeated or earlier row is taken as damage, since inserting by
    // neighbour relies on the order.
    if (rowStart.row <= row) return fail(damaged), nullptr;
    row = rowStart.row;
    if (number.empty()) r.append_attribute("r") = row + 1;
    Sheet::Row& entry = sheet.rows.emplace(row, Sheet::Row{r, {}}).first->second;
    int column = -1;
    for (pugi::xml_node c = childNamed(r, "c"); c; c = nextNamed(c, "c")) {
      CellPosition at{row, column + 1};
      std::string_view reference = attributeNamed(c, "r");
      if (!reference.empty() && !parseCellReference(reference, at)) return fail(damaged), nullptr;
      // A reference must name the row it stands in and a column to the right of the last cell. The
      // upper bound also catches an implied position that runs past the last column.
      if (at.row != row || at.column <= column || at.column >= kSheetColumns)
        return fail(damaged), nullptr;
      column = at.column;
      if (reference.empty()) c.append_attribute("r") = cellReference(at).c_str();
      entry.cells.emplace_back(column, c);
    }
  }
  sheet.loaded = true;
  return &sheet;
}

bool WorkbookEditor::loadSharedStrings() {
  // A workbook without shared strings is no error: the list stays empty, and a cell that refers to
  // it then fails the range check in replaceText.
  if (sharedStringsLoaded_ || sharedStringsPart_.empty()) return true;
  std::wstring why;
  if (!readSharedStrings(package_, sharedStringsPart_, sharedStrings_, why)) return fail(why);
  sharedStringsLoaded_ = true;
  return true;
}

bool WorkbookEditor::loadStyles() {
  if (styles_) return true;
  auto styles = std::make_unique<CellFormats>();
  std::string xml = defaultWorkbookStyles();
  if (stylesPart_.empty()) {
    // A workbook without formats gets the plain one, and the link to it.
    std::vector<PackageRelationship> relationships;
    if (!readRelationships(package_, workbookPart_, relationships)) return fail(package_.error());
    std::string id;
    // Starts past the number of relationships and goes on until an id is free. With rId1 and rId3
    // present it tries rId3, finds it taken, and settles on rId4.
    for (int n = int(relationships.size()) + 1; id.empty(); ++n) {
      id = "rId" + std::to_string(n);
      for (const PackageRelationship& r : relationships)
        if (r.id == id) id.clear();
    }
    stylesPart_ = resolvePartName(workbookPart_, "styles.xml");
    relationships.push_back({id, kStylesRelationship, "styles.xml"});
    package_.put(relationshipsPartOf(workbookPart_), relationshipsXml(relationships));
    package_.put(stylesPart_, xml, kStylesType);
  } else if (!package_.read(stylesPart_, xml)) {
    return fail(package_.error());
  }
  if (!styles->load(xml)) return fail(L"the cell formats are damaged");
  // Kept only after loading has succeeded, so a non-null styles_ always holds usable formats.
  styles_ = std::move(styles);
  return true;
}

// The common first step of every write. The position is checked before the sheet is loaded, and
// all children go, a formula included. The type attribute is dropped because it described the old
// value, while the style attribute stays and keeps the cell's format.
pugi::xml_node WorkbookEditor::emptiedCell(int index, CellPosition at, Sheet*& sheet) {
  if (at.row < 0 || at.column < 0 || at.row >= kSheetRows || at.column >= kSheetColumns)
    return fail(L"the cell lies beyond the largest sheet"), pugi::xml_node();
  if (!(sheet = loadSheet(index))) return pugi::xml_node();
  pugi::xml_node c = sheet->cellAt(sheet->rowAt(at.row), at);
  while (c.first_child()) c.remove_child(c.first_child());
  c.remove_attribute("t");
  sheet->changed = true;
  return c;
}

bool WorkbookEditor::setText(int index, CellPosition at, const std::wstring& text) {
  Sheet* sheet = nullptr;
  pugi::xml_node c = emptiedCell(index, at, sheet);
  if (!c) return false;
  // An inline string keeps its text in the cell, so no entry in the shared strings is needed.
  c.append_attribute("t") = "inlineStr";
  pugi::xml_node is = c.append_child(sheet->inlineName.c_str());
  setTextElement(is.append_child(sheet->textName.c_str()), text);
  return true;
}

bool WorkbookEditor::setEntry(int index, CellPosition at, const std::wstring& text) {
  const CellValue entered = enteredValue(text);
  if (entered.kind != CellKind::Number) return setText(index, at, text);
  Sheet* sheet = nullptr;
  pugi::xml_node c = emptiedCell(index, at, sheet);
  if (!c || !loadStyles()) return false;
  const unsigned style = styleOf(c);
  const unsigned format = styles_->numberFormatOf(style);
  // A cell formatted as text keeps digits as typed, so "007" stays a string.
  if (format == kTextNumberFormat) return setText(index, at, text);
  // A cell of the general format shows the decimals typed; any other keeps its own format.
  if (format == kGeneralNumberFormat && entered.decimals > 0) {
    // Typing "1.50" has two decimals, so the cell moves to a style whose number format shows two.
    const unsigned shown = styles_->withNumberFormat(
        style, styles_->numberFormatOfCode(decimalsFormatCode(entered.decimals)));
    // Removed first because appending to a cell that already has the attribute would write it
    // twice.
    c.remove_attribute("s");
    c.append_attribute("s") = shown;
  }
  // No type attribute is set: a cell without one holds a number.
  c.append_child(sheet->valueName.c_str())
      .text()
      .set(wideToUtf8(numberText(entered.number)).c_str());
  return true;
}

bool WorkbookEditor::setTextFormat(int index) {
  Sheet* sheet = loadSheet(index);
  if (!sheet || !loadStyles()) return false;
  for (auto& [number, row] : sheet->rows)
    for (auto& [column, c] : row.cells) {
      // Derived from each cell's own style, so cells that differ in other formatting are not all
      // given one style.
      unsigned style = styles_->withNumberFormat(styleOf(c), kTextNumberFormat);
      c.remove_attribute("s");
      c.append_attribute("s") = style;
    }
  sheet->textFormat = true;
  // Cells made later have no style of their own, so theirs is derived from style 0.
  sheet->textStyle = styles_->withNumberFormat(0, kTextNumberFormat);
  sheet->changed = true;
  return true;
}

int WorkbookEditor::replaceText(int index, const std::wstring& what, const std::wstring& with) {
  Sheet* sheet = loadSheet(index);
  if (!sheet || !loadSharedStrings()) return -1;
  int changed = 0;
  for (auto& [number, row] : sheet->rows)
    for (auto& [column, c] : row.cells) {
      std::string_view type = attributeNamed(c, "t");
      std::wstring text;
      if (type == "s") {
        // Starts at -1 and must land within the list: with two shared strings, 0 and 1 pass and 2
        // is damage. The check comes before the conversion to an index.
        double at = -1;
        if (!parseNumber(childNamed(c, "v").text().get(), at) || at < 0 ||
            at >= double(sharedStrings_.size()))
          return fail(L"the sheet " + names_[std::size_t(index)] + L" is damaged"), -1;
        text = sharedStrings_[std::size_t(at)];
      } else if (type == "inlineStr") {
        if (!stringItemText(childNamed(c, "is"), text))
          return fail(cellTextTooLong(sheet->part)), -1;
      } else {
        // Numbers, booleans, errors and formula results of type "str" are passed over, so those
        // formulas are not replaced by text.
        continue;
      }
      if (replaceIgnoringCase(text, what, with) == 0) continue;
      // Writes to a cell that is already in the index, so nothing is inserted and the loops over
      // rows and cells stay valid. The result may change kind: removing "x" from "x12" leaves
      // "12", which becomes a number unless the cell's format is text.
      if (!setEntry(index, CellPosition{number, column}, text)) return -1;
      ++changed;
    }
  return changed;
}

bool WorkbookEditor::save(const wchar_t* path) {
  for (const auto& sheet : sheets_) {
    if (!sheet->changed) continue;
    // The stated range is brought up to date only where the sheet has one; the element is not
    // added otherwise.
    if (pugi::xml_node dimension = childNamed(sheet->document.document_element(), "dimension")) {
      dimension.remove_attribute("ref");
      dimension.append_attribute("ref") = sheet->dimension().c_str();
    }
    package_.put(sheet->part, xmlPartBytes(sheet->document));
  }
  // Has to come before the package is saved, as do the sheets above, because the package writes
  // only what was put into it.
  if (styles_ && styles_->changed()) package_.put(stylesPart_, styles_->xml());
  makeDocumentOfTemplate(package_, workbookPart_);
  if (!package_.save(path)) return fail(package_.error());
  return true;
}
