/*
 * Finds the parts of a workbook by following relationships, not fixed paths: the package's own
 * relationships lead to the workbook part, and that part's relationships lead to the sheets, the
 * shared strings and the styles. readWorkbookParts yields part names only; readSharedStrings takes
 * one of them and loads its texts. Both append to the vectors they are given and may have filled
 * them partly when they fail, so callers should pass fresh ones.
 */
#include "host/office/workbook_parts.h"

#include <algorithm>

#include "host/office/cell_text_limit.h"
#include "host/office/office_xml.h"

bool readWorkbookParts(OfficePackage& package, WorkbookParts& parts, std::wstring& why) {
  std::vector<PackageRelationship> packageRelationships, relationships;
  if (!readRelationships(package, "", packageRelationships)) return why = package.error(), false;
  parts.workbook = relatedPart(packageRelationships, "officeDocument");
  std::string xml;
  if (parts.workbook.empty()) return why = L"the package holds no workbook", false;
  if (!package.read(parts.workbook, xml) ||
      !readRelationships(package, parts.workbook, relationships))
    return why = package.error(), false;
  pugi::xml_document document;
  pugi::xml_node list;
  if (!parseXmlPart(xml, document) ||
      !(list = childNamed(childNamed(document, "workbook"), "sheets")))
    return why = L"the workbook part is damaged", false;
  parts.sharedStrings = relatedPart(relationships, "sharedStrings");
  parts.styles = relatedPart(relationships, "styles");
  for (pugi::xml_node sheet = childNamed(list, "sheet"); sheet; sheet = nextNamed(sheet, "sheet")) {
    // The sheet entry names no part, only an id that must match one of the workbook's
    // relationships; an external target counts as no part.
    std::string id = attributeNamed(sheet, "id");
    auto target =
        std::find_if(relationships.begin(), relationships.end(),
                     [&](const PackageRelationship& r) { return r.id == id && !r.external; });
    if (target == relationships.end()) return why = L"a sheet of the workbook has no part", false;
    // Name and part are pushed together, so one index means the same sheet in both vectors.
    parts.sheetNames.push_back(ooxmlText(attributeNamed(sheet, "name")));
    parts.sheets.push_back(target->target);
  }
  return true;
}

bool readSharedStrings(OfficePackage& package, const std::string& part,
                       std::vector<std::wstring>& strings, std::wstring& why) {
  std::string xml;
  if (!package.readBounded(part, xml, workbookCellTextLimit())) return why = package.error(), false;
  pugi::xml_document document;
  pugi::xml_node table;
  if (!parseXmlPart(xml, document) || !(table = childNamed(document, "sst")))
    return why = L"the shared strings are damaged", false;
  // Cells refer to a text by its position in this table, so repeated texts are kept and the order
  // must not change.
  for (pugi::xml_node si = childNamed(table, "si"); si; si = nextNamed(si, "si")) {
    std::wstring text;
    if (!stringItemText(si, text)) return why = cellTextTooLong(part), false;
    strings.push_back(std::move(text));
  }
  return true;
}
