/*
 * Turns rows of typed cells into the parts of an .xlsx package and saves it. buildWorkbook checks
 * all sheets first, then writes each one while a single SharedStrings and a single CellFormats
 * collect the texts and number formats that cells refer to by index. The styles and shared strings
 * parts can therefore be written only after the last sheet. The workbook and shared strings parts
 * are built as pugixml trees, the worksheets as plain text.
 */
#include "host/office/workbook_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "host/base/codepage.h"
#include "host/base/cstring.h"
#include "host/office/cell_formats.h"
#include "host/office/office_xml.h"

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kRelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

// The plain style every cell has: the default font, no fill, no border; numbers shown with fixed
// decimals get variants of it.
constexpr const char* kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family "
    "val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
    "borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
    "xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// The kind fills the middle of the content type: "worksheet" gives a type ending in
// "spreadsheetml.worksheet+xml".
std::string partType(const char* kind) { return std::string(kContentType) + kind + "+xml"; }

// Strings kept once each, in the order of their first use.
class SharedStrings {
 public:
  // A text seen before gives its first index, a new one the current count: "a", "b", "a" give 0,
  // 1, 0.
  std::size_t index(const std::wstring& text) {
    auto [at, added] = indexes_.emplace(text, texts_.size());
    // The pointer refers to the map's own key, which stays in place when the map rehashes, so each
    // text is stored once. Entries must never be erased, and a copy of this object would still
    // point into the first one's map.
    if (added) texts_.push_back(&at->first);
    return at->second;
  }
  // The caller counts the uses, since repeats leave no trace here: text cells "a", "b", "a" give
  // count 3 and uniqueCount 2. Items go out in index order, which the numbers already written into
  // the cells rely on.
  std::string xml(std::size_t uses) const {
    pugi::xml_document document;
    pugi::xml_node sst = document.append_child("sst");
    sst.append_attribute("xmlns") = kMainNamespace;
    sst.append_attribute("count") = static_cast<unsigned long long>(uses);
    sst.append_attribute("uniqueCount") = static_cast<unsigned long long>(texts_.size());
    for (const std::wstring* text : texts_) appendText(sst.append_child("si"), *text);
    return xmlPartBytes(document);
  }
  static void appendText(pugi::xml_node parent, const std::wstring& text) {
    setTextElement(parent.append_child("t"), text);
  }

 private:
  std::unordered_map<std::wstring, std::size_t> indexes_;
  std::vector<const std::wstring*> texts_;
};

// Runs before anything is put in the package, so refused sheets leave it untouched. The size
// limits also keep the row and column numbers small enough for the casts to int in sheetXml.
bool checkSheets(const std::vector<WorkbookSheet>& sheets, std::wstring& why) {
  if (sheets.empty()) return why = L"a workbook needs a sheet", false;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const WorkbookSheet& sheet = sheets[i];
    if (!isValidSheetName(sheet.name))
      return why = L"\"" + sheet.name + L"\" is no sheet name", false;
    // Looks only at earlier sheets, so each pair is compared once; "Data" and "DATA" clash.
    for (std::size_t j = 0; j < i; ++j)
      if (CString(sheets[j].name).CompareNoCase(sheet.name.c_str()) == 0)
        return why = L"the sheet name \"" + sheet.name + L"\" is there twice", false;
    if (sheet.rows.size() > std::size_t(kSheetRows))
      return why = L"the sheet \"" + sheet.name + L"\" has more rows than a sheet holds", false;
    for (const std::vector<CellValue>& row : sheet.rows) {
      if (row.size() > std::size_t(kSheetColumns))
        return why = L"the sheet \"" + sheet.name + L"\" has more columns than a sheet holds",
               false;
      for (const CellValue& cell : row)
        if (cell.kind == CellKind::Number && !std::isfinite(cell.number))
          return why = L"the sheet \"" + sheet.name + L"\" has a number that is not finite", false;
    }
  }
  return true;
}

// The cell format of a number: one that shows its decimals, or the plain one; each count of
// decimals looked up once a sheet.
class NumberStyles {
 public:
  // Holds a reference, so the formats must outlive this object. What it adds there ends up in the
  // styles part written after the sheets.
  explicit NumberStyles(CellFormats& formats) : formats_(formats) {}
  unsigned of(const CellValue& value) {
    // Format 0 is the one plain format in kStyles; a count of zero or less needs no variant of it.
    if (value.decimals <= 0) return 0;
    // The 0 only holds the place until the lookup below replaces it. Three cells with 2 decimals
    // cause one withNumberFormat call, and the other two reuse its result.
    auto [at, added] = styles_.emplace(value.decimals, 0);
    if (added)
      at->second = formats_.withNumberFormat(
          0, formats_.numberFormatOfCode(decimalsFormatCode(value.decimals)));
    return at->second;
  }

 private:
  CellFormats& formats_;
  std::unordered_map<int, unsigned> styles_;
};

// Character data as the XML writer escapes it.
void appendEscaped(std::string& xml, std::string_view text) {
  // Going byte by byte is enough for UTF-8, as these three characters are single bytes that never
  // occur inside a longer sequence. Quotes pass unchanged, so the result suits element text but
  // not attribute values.
  for (char c : text) {
    switch (c) {
      case '&': xml += "&amp;"; break;
      case '<': xml += "&lt;"; break;
      case '>': xml += "&gt;"; break;
      default: xml += c;
    }
  }
}

// One cell, "<c r=... [t=...] [s=...]><v>...</v></c>"; nothing for an empty one.
void appendCell(std::string& xml, CellPosition position, const CellValue& value,
                SharedStrings& strings, NumberStyles& styles, std::size_t& uses) {
  // Each written cell carries its own reference, so a gap needs no placeholder: with A1 and C1
  // filled and B1 empty, only two cells are written.
  if (value.kind == CellKind::Empty) return;
  xml += "<c r=\"";
  xml += cellReference(position);
  xml += '"';
  std::string shown;
  switch (value.kind) {
    case CellKind::Text:
      xml += " t=\"s\"";
      // Counts every text cell of every sheet, repeats included; the cell itself holds only the
      // index of its text.
      ++uses;
      shown = std::to_string(strings.index(value.text));
      break;
    case CellKind::Number:
      // A cell without the s attribute has format 0, so the attribute is written only for another
      // format.
      if (unsigned style = styles.of(value)) {
        xml += " s=\"";
        xml += std::to_string(style);
        xml += '"';
      }
      shown = wideToUtf8(numberText(value.number));
      break;
    case CellKind::Boolean:
      xml += " t=\"b\"";
      shown = value.number != 0 ? "1" : "0";
      break;
    case CellKind::Error:
      xml += " t=\"e\"";
      shown = ooxmlString(value.text);
      break;
    case CellKind::Empty: break;
  }
  xml += "><v>";
  appendEscaped(xml, shown);
  xml += "</v></c>";
}

// The worksheet part written straight out, row by row: a sheet of many rows never stands as a
// tree of nodes.
std::string sheetXml(const WorkbookSheet& sheet, SharedStrings& strings, CellFormats& formats,
                     std::size_t& uses) {
  std::string xml = kXmlPartDeclaration;
  xml += "<worksheet xmlns=\"";
  xml += kMainNamespace;
  xml += "\">";
  if (sheet.rows.empty()) return xml + "<sheetData/></worksheet>";
  xml += "<sheetData>";
  NumberStyles styles(formats);
  // Room for the usual row and cell: a reference, one attribute and a value of a dozen digits.
  constexpr std::size_t kBytesPerCell = 40;
  std::size_t cells = 0;
  for (const std::vector<CellValue>& row : sheet.rows) cells += row.size();
  // An estimate that spares repeated regrowth: 1000 rows of 10 cells reserve 32,000 + 400,000
  // bytes beyond the header. Longer content still fits, as the string then grows by itself.
  xml.reserve(xml.size() + 32 * sheet.rows.size() + kBytesPerCell * cells);
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const std::vector<CellValue>& row = sheet.rows[r];
    xml += "<row r=\"";
    // Rows count from 1 in the file and from 0 in the vector.
    xml += std::to_string(r + 1);
    xml += '"';
    // all_of also holds for a row with no cells at all, so such a row and one of only empty cells
    // both become a self-closing element.
    const bool empty = std::all_of(row.begin(), row.end(),
                                   [](const CellValue& v) { return v.kind == CellKind::Empty; });
    if (empty) {
      xml += "/>";
      continue;
    }
    xml += '>';
    for (std::size_t col = 0; col < row.size(); ++col)
      appendCell(xml, CellPosition{int(r), int(col)}, row[col], strings, styles, uses);
    xml += "</row>";
  }
  return xml + "</sheetData></worksheet>";
}

// The first sheet gets sheetId 1 and the relationship id "rId1". buildWorkbook numbers the
// worksheet relationships in the same way, and the two must stay in step or a sheet's name would
// lead to the wrong part.
std::string workbookXml(const std::vector<WorkbookSheet>& sheets) {
  pugi::xml_document document;
  pugi::xml_node workbook = document.append_child("workbook");
  workbook.append_attribute("xmlns") = kMainNamespace;
  workbook.append_attribute("xmlns:r") = kRelationshipNamespace;
  pugi::xml_node list = workbook.append_child("sheets");
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    pugi::xml_node sheet = list.append_child("sheet");
    sheet.append_attribute("name") = ooxmlString(sheets[i].name).c_str();
    sheet.append_attribute("sheetId") = static_cast<unsigned long long>(i + 1);
    sheet.append_attribute("r:id") = ("rId" + std::to_string(i + 1)).c_str();
  }
  return xmlPartBytes(document);
}

}  // namespace

const char* defaultWorkbookStyles() { return kStyles; }

bool isValidSheetName(const std::wstring& name) {
  // The empty test has to come first, as front and back need at least one character. The length
  // counts wchar_t units, so where these are 16 bits a character outside the basic plane takes two
  // of the 31.
  if (name.empty() || name.size() > 31 || name.front() == L'\'' || name.back() == L'\'')
    return false;
  return name.find_first_of(L":\\/?*[]") == std::wstring::npos;
}

bool buildWorkbook(const std::vector<WorkbookSheet>& sheets, OfficePackage& package,
                   std::wstring& why) {
  if (!checkSheets(sheets, why)) return false;
  std::string rel = kRelationshipType;
  package.put("_rels/.rels",
              relationshipsXml({{"rId1", rel + "officeDocument", "xl/workbook.xml"}}));
  package.put("xl/workbook.xml", workbookXml(sheets), partType("sheet.main"));

  std::vector<PackageRelationship> relationships;
  SharedStrings strings;
  CellFormats formats;
  // Has to happen before the first sheet is written, because the variants for decimals are derived
  // from format 0 of these styles.
  formats.load(kStyles);
  std::size_t uses = 0;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    std::string name = "worksheets/sheet" + std::to_string(i + 1) + ".xml";
    package.put("xl/" + name, sheetXml(sheets[i], strings, formats, uses), partType("worksheet"));
    // The target is relative to the folder of the workbook part, "worksheets/sheet1.xml", while
    // the part itself is stored under its full name with "xl/" in front.
    relationships.push_back({"rId" + std::to_string(i + 1), rel + "worksheet", name});
  }
  // Ids continue after those of the sheets: with three sheets the styles get "rId4" and the shared
  // strings "rId5".
  std::size_t next = sheets.size() + 1;
  package.put("xl/styles.xml", formats.xml(), partType("styles"));
  relationships.push_back({"rId" + std::to_string(next++), rel + "styles", "styles.xml"});
  package.put("xl/sharedStrings.xml", strings.xml(uses), partType("sharedStrings"));
  relationships.push_back(
      {"rId" + std::to_string(next), rel + "sharedStrings", "sharedStrings.xml"});
  package.put("xl/_rels/workbook.xml.rels", relationshipsXml(relationships));
  return true;
}

bool writeWorkbook(const wchar_t* path, const std::vector<WorkbookSheet>& sheets,
                   std::wstring& why) {
  OfficePackage package;
  // A failed build returns before the save, so the path is not touched; why then comes from the
  // sheet check, and otherwise from the package.
  if (!buildWorkbook(sheets, package, why)) return false;
  if (package.save(path)) return true;
  why = package.error();
  return false;
}
