#include "host/office/workbook_writer.h"

#include <cmath>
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

std::string partType(const char* kind) { return std::string(kContentType) + kind + "+xml"; }

// Strings kept once each, in the order of their first use.
class SharedStrings {
 public:
  std::size_t index(const std::wstring& text) {
    auto [at, added] = indexes_.emplace(text, texts_.size());
    if (added) texts_.push_back(&at->first);
    return at->second;
  }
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

bool checkSheets(const std::vector<WorkbookSheet>& sheets, std::wstring& why) {
  if (sheets.empty()) return why = L"a workbook needs a sheet", false;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const WorkbookSheet& sheet = sheets[i];
    if (!isValidSheetName(sheet.name))
      return why = L"\"" + sheet.name + L"\" is no sheet name", false;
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

// The cell format of a number: one that shows its decimals, or the plain one.
unsigned numberStyle(const CellValue& value, CellFormats& formats) {
  if (value.decimals <= 0) return 0;
  return formats.withNumberFormat(0,
                                  formats.numberFormatOfCode(decimalsFormatCode(value.decimals)));
}

std::string sheetXml(const WorkbookSheet& sheet, SharedStrings& strings, CellFormats& formats,
                     std::size_t& uses) {
  pugi::xml_document document;
  pugi::xml_node worksheet = document.append_child("worksheet");
  worksheet.append_attribute("xmlns") = kMainNamespace;
  pugi::xml_node data = worksheet.append_child("sheetData");
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    pugi::xml_node row = data.append_child("row");
    row.append_attribute("r") = static_cast<unsigned long long>(r + 1);
    for (std::size_t col = 0; col < sheet.rows[r].size(); ++col) {
      const CellValue& value = sheet.rows[r][col];
      if (value.kind == CellKind::Empty) continue;
      pugi::xml_node c = row.append_child("c");
      c.append_attribute("r") = cellReference(CellPosition{int(r), int(col)}).c_str();
      switch (value.kind) {
        case CellKind::Text:
          c.append_attribute("t") = "s";
          ++uses;
          c.append_child("v").text().set(
              static_cast<unsigned long long>(strings.index(value.text)));
          break;
        case CellKind::Number:
          if (unsigned style = numberStyle(value, formats)) c.append_attribute("s") = style;
          c.append_child("v").text().set(wideToUtf8(numberText(value.number)).c_str());
          break;
        case CellKind::Boolean:
          c.append_attribute("t") = "b";
          c.append_child("v").text().set(value.number != 0 ? "1" : "0");
          break;
        case CellKind::Error:
          c.append_attribute("t") = "e";
          c.append_child("v").text().set(ooxmlString(value.text).c_str());
          break;
        case CellKind::Empty: break;
      }
    }
  }
  return xmlPartBytes(document);
}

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
  formats.load(kStyles);
  std::size_t uses = 0;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    std::string name = "worksheets/sheet" + std::to_string(i + 1) + ".xml";
    package.put("xl/" + name, sheetXml(sheets[i], strings, formats, uses), partType("worksheet"));
    relationships.push_back({"rId" + std::to_string(i + 1), rel + "worksheet", name});
  }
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
  if (!buildWorkbook(sheets, package, why)) return false;
  if (package.save(path)) return true;
  why = package.error();
  return false;
}
