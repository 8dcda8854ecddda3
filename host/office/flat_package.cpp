/*
 * Unpacks a single XML file into a package: each part's XML is copied into a document of its own,
 * turned into bytes and stored under the part's name.
 */
#include "host/office/flat_package.h"

#include "host/base/codepage.h"
#include "host/office/office_xml.h"

namespace {

bool endsWith(std::string_view text, std::string_view end) {
  // The size test comes first: for a shorter text the subtraction would wrap and substr would
  // throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool readFlatPackage(std::string_view xml, OfficePackage& package, std::wstring& why) {
  pugi::xml_document document;
  pugi::xml_node root;
  if (!parseXmlPart(xml, document) || !(root = childNamed(document, "package")))
    return why = L"the flat package is damaged", false;
  // Parts are stored as they are met, so after a failure the package may already hold the earlier
  // ones.
  for (pugi::xml_node part = childNamed(root, "part"); part; part = nextNamed(part, "part")) {
    std::string name = attributeNamed(part, "name");
    std::string type = attributeNamed(part, "contentType");
    pugi::xml_node content = childNamed(part, "xmlData").first_child();
    if (name.empty() || !content)
      return why = L"a part of the flat package has no name or no data", false;
    pugi::xml_document bytes;
    bytes.append_copy(content);
    // Relationships parts keep the content type of their extension.
    package.put(name, xmlPartBytes(bytes), endsWith(name, ".rels") ? "" : type);
  }
  if (package.partNames().empty()) return why = L"the flat package holds no part", false;
  return true;
}
