#include "host/office/workbook_editor.h"

#include <algorithm>
#include <climits>
#include <pugixml.hpp>

#include "host/base/cstring.h"
#include "host/office/office_xml.h"
#include "host/office/workbook_parts.h"
#include "host/office/workbook_writer.h"

namespace {

constexpr const char* kStylesType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* kStylesRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr unsigned kTextNumberFormat = 49;  // the built-in format "@"

unsigned styleOf(pugi::xml_node c) { return c.attribute("s").as_uint(0); }

}  // namespace

struct WorkbookEditor::Sheet {
  struct Row {
    pugi::xml_node node;
    std::vector<std::pair<int, pugi::xml_node>> cells;  // by column, in order
  };
  std::string part;
  pugi::xml_document document;
  pugi::xml_node data;
  // Element names with the sheet's namespace prefix.
  std::string rowName, cellName, inlineName, textName;
  std::map<int, Row> rows;  // by row, from 0
  bool loaded = false;
  bool changed = false;
  bool textFormat = false;
  unsigned textStyle = 0;

  Row& rowAt(int row);
  pugi::xml_node cellAt(Row& row, CellPosition at);
  std::string dimension() const;
};

struct WorkbookEditor::Styles {
  pugi::xml_document document;
  pugi::xml_node cellFormats;
  std::map<unsigned, unsigned> textVariants;
  bool changed = false;
};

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
  if (index < 0 || std::size_t(index) >= sheets_.size()) return fail(L"no such sheet"), nullptr;
  Sheet& sheet = *sheets_[std::size_t(index)];
  if (sheet.loaded) return &sheet;
  const std::wstring damaged = L"the sheet " + names_[std::size_t(index)] + L" is damaged";
  std::string xml;
  if (!package_.read(sheet.part, xml)) return fail(package_.error()), nullptr;
  if (!parseXmlPart(xml, sheet.document) ||
      !(sheet.data = childNamed(sheet.document.document_element(), "sheetData")))
    return fail(damaged), nullptr;
  const std::string prefix = namespacePrefix(sheet.data);
  sheet.rowName = prefix + "row";
  sheet.cellName = prefix + "c";
  sheet.inlineName = prefix + "is";
  sheet.textName = prefix + "t";
  // Rows and cells get their references written out, so that new ones can go between them.
  int row = -1;
  for (pugi::xml_node r = childNamed(sheet.data, "row"); r; r = nextNamed(r, "row")) {
    CellPosition rowStart{row + 1, 0};
    std::string_view number = attributeNamed(r, "r");
    if (!number.empty() && !parseCellReference("A" + std::string(number), rowStart))
      return fail(damaged), nullptr;
    if (rowStart.row <= row) return fail(damaged), nullptr;
    row = rowStart.row;
    if (number.empty()) r.append_attribute("r") = row + 1;
    Sheet::Row& entry = sheet.rows.emplace(row, Sheet::Row{r, {}}).first->second;
    int column = -1;
    for (pugi::xml_node c = childNamed(r, "c"); c; c = nextNamed(c, "c")) {
      CellPosition at{row, column + 1};
      std::string_view reference = attributeNamed(c, "r");
      if (!reference.empty() && !parseCellReference(reference, at)) return fail(damaged), nullptr;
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
  if (sharedStringsLoaded_ || sharedStringsPart_.empty()) return true;
  std::wstring why;
  if (!readSharedStrings(package_, sharedStringsPart_, sharedStrings_, why)) return fail(why);
  sharedStringsLoaded_ = true;
  return true;
}

bool WorkbookEditor::loadStyles() {
  if (styles_) return true;
  auto styles = std::make_unique<Styles>();
  std::string xml = defaultWorkbookStyles();
  if (stylesPart_.empty()) {
    // A workbook without formats gets the plain one, and the link to it.
    std::vector<PackageRelationship> relationships;
    if (!readRelationships(package_, workbookPart_, relationships)) return fail(package_.error());
    std::string id;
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
  if (!parseXmlPart(xml, styles->document) ||
      !(styles->cellFormats = childNamed(childNamed(styles->document, "styleSheet"), "cellXfs")))
    return fail(L"the cell formats are damaged");
  styles_ = std::move(styles);
  return true;
}

unsigned WorkbookEditor::textStyleOf(unsigned style) {
  auto known = styles_->textVariants.find(style);
  if (known != styles_->textVariants.end()) return known->second;
  std::vector<pugi::xml_node> formats;
  for (pugi::xml_node xf = childNamed(styles_->cellFormats, "xf"); xf; xf = nextNamed(xf, "xf"))
    formats.push_back(xf);
  pugi::xml_node variant;
  if (style < formats.size()) {
    variant = styles_->cellFormats.append_copy(formats[style]);
  } else {
    variant =
        styles_->cellFormats.append_child((namespacePrefix(styles_->cellFormats) + "xf").c_str());
    for (const char* name : {"fontId", "fillId", "borderId", "xfId"})
      variant.append_attribute(name) = 0;
  }
  for (const char* name : {"numFmtId", "applyNumberFormat"}) variant.remove_attribute(name);
  variant.append_attribute("numFmtId") = kTextNumberFormat;
  variant.append_attribute("applyNumberFormat") = 1;
  unsigned index = unsigned(formats.size());
  styles_->cellFormats.remove_attribute("count");
  styles_->cellFormats.append_attribute("count") = index + 1;
  styles_->textVariants[style] = index;
  styles_->textVariants[index] = index;
  styles_->changed = true;
  return index;
}

bool WorkbookEditor::setText(int index, CellPosition at, const std::wstring& text) {
  if (at.row < 0 || at.column < 0 || at.row >= kSheetRows || at.column >= kSheetColumns)
    return fail(L"the cell lies beyond the largest sheet");
  Sheet* sheet = loadSheet(index);
  if (!sheet) return false;
  pugi::xml_node c = sheet->cellAt(sheet->rowAt(at.row), at);
  while (c.first_child()) c.remove_child(c.first_child());
  c.remove_attribute("t");
  c.append_attribute("t") = "inlineStr";
  pugi::xml_node is = c.append_child(sheet->inlineName.c_str());
  setTextElement(is.append_child(sheet->textName.c_str()), text);
  sheet->changed = true;
  return true;
}

bool WorkbookEditor::setTextFormat(int index) {
  Sheet* sheet = loadSheet(index);
  if (!sheet || !loadStyles()) return false;
  for (auto& [number, row] : sheet->rows)
    for (auto& [column, c] : row.cells) {
      unsigned style = textStyleOf(styleOf(c));
      c.remove_attribute("s");
      c.append_attribute("s") = style;
    }
  sheet->textFormat = true;
  sheet->textStyle = textStyleOf(0);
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
        double at = -1;
        if (!parseNumber(childNamed(c, "v").text().get(), at) || at < 0 ||
            at >= double(sharedStrings_.size()))
          return fail(L"the sheet " + names_[std::size_t(index)] + L" is damaged"), -1;
        text = sharedStrings_[std::size_t(at)];
      } else if (type == "inlineStr") {
        text = stringItemText(childNamed(c, "is"));
      } else {
        continue;
      }
      if (replaceIgnoringCase(text, what, with) == 0) continue;
      setText(index, CellPosition{number, column}, text);
      ++changed;
    }
  return changed;
}

bool WorkbookEditor::save(const wchar_t* path) {
  for (const auto& sheet : sheets_) {
    if (!sheet->changed) continue;
    if (pugi::xml_node dimension = childNamed(sheet->document.document_element(), "dimension")) {
      dimension.remove_attribute("ref");
      dimension.append_attribute("ref") = sheet->dimension().c_str();
    }
    package_.put(sheet->part, xmlPartBytes(sheet->document));
  }
  if (styles_ && styles_->changed) package_.put(stylesPart_, xmlPartBytes(styles_->document));
  makeDocumentOfTemplate(package_, workbookPart_);
  if (!package_.save(path)) return fail(package_.error());
  return true;
}
