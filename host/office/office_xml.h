// XML of Office parts with pugixml: elements and attributes found by their names without a
// namespace prefix, and the escapes of OOXML strings ("_x000D_" for a character that XML cannot
// hold, "_x005F_" for an underscore that would start one).
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

// Parses a part; false when it is not well-formed XML. No document type or entity is expanded.
bool parseXmlPart(std::string_view bytes, pugi::xml_document& document);
// The declaration every part starts with, on a line of its own.
inline constexpr const char* kXmlPartDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// The part's bytes: UTF-8 with its declaration, without indentation.
std::string xmlPartBytes(const pugi::xml_document& document);

// The namespace prefix of an element's name with its colon: "x:" for "x:sheetData", "" for none.
std::string namespacePrefix(pugi::xml_node node);
// A name without its namespace prefix: "c" for "x:c".
std::string_view localName(const char* name);
// The first child, or the next sibling after `node`, with the local name; empty when none.
pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name);
pugi::xml_node nextNamed(pugi::xml_node node, std::string_view name);
// An attribute's value by its local name ("id" finds "r:id"), or "".
const char* attributeNamed(pugi::xml_node node, std::string_view name);

// The text of an OOXML string with its escapes decoded; malformed UTF-8 becomes U+FFFD.
std::wstring ooxmlText(std::string_view utf8);
// The text as UTF-8 for an OOXML string: what XML cannot hold and every underscore that would
// read as an escape are escaped.
std::string ooxmlString(std::wstring_view text);

// The text of a string item (a shared string or an inline string): its own text, or its runs'
// texts one after the other (phonetic guides left out). False when the text is longer than a
// workbook's cell may hold (cell_text_limit.h).
bool stringItemText(pugi::xml_node item, std::wstring& text);
// Sets the text of a text element ("t"), marked to keep its blanks where the text needs it.
void setTextElement(pugi::xml_node t, std::wstring_view text);

// Comparing texts without regard to case, character by character.
std::wstring foldedCase(std::wstring_view text);
// Replaces every occurrence of `what` in `text` without regard to case; the number replaced.
int replaceIgnoringCase(std::wstring& text, std::wstring_view what, std::wstring_view with);

// A package opened from a template saved as a document: the main part's content type of a
// template ("...template.main+xml") becomes the document's; other types are left.
void makeDocumentOfTemplate(class OfficePackage& package, std::string_view mainPart);
