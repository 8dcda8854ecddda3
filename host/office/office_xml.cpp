/*
 * Reads and writes the XML of Office parts through pugixml. parseXmlPart fills a document, which
 * is walked with childNamed and nextNamed; both match on localName, so a part that prefixes its
 * elements is read like one that does not. Texts pass through ooxmlText on the way in and
 * ooxmlString on the way out, and both ask escapeAt, so they agree on what counts as an escape.
 * The functions keep no state between calls.
 */
#include "host/office/office_xml.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <utility>

#include "host/base/codepage.h"
#include "host/office/cell_text_limit.h"
#include "host/office/package.h"

namespace {

// A text made only of blanks is kept when it is the sole child of its element, so a "t" holding
// one blank keeps it, while indentation between elements is dropped.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

struct StringWriter : pugi::xml_writer {
  std::string bytes;
  void write(const void* data, std::size_t size) override {
    bytes.append(static_cast<const char*>(data), size);
  }
};

int hexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// The character of an escape "_xHHHH_" at `at`, or -1.
long escapeAt(std::wstring_view text, std::size_t at) {
  if (at + 7 > text.size() || text[at] != L'_' || text[at + 1] != L'x' || text[at + 6] != L'_')
    return -1;
  long value = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    int digit = hexDigit(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Characters that XML 1.0 cannot hold, and the carriage return, which a reader would turn into
// a line feed.
bool needsEscape(wchar_t c) {
  if (c == L'\t' || c == L'\n') return false;
  return c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
}

}  // namespace

bool parseXmlPart(std::string_view bytes, pugi::xml_document& document) {
  return document.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
}

std::string xmlPartBytes(const pugi::xml_document& document) {
  StringWriter writer;
  writer.bytes = kXmlPartDeclaration;
  // The declaration is already in the writer, so pugixml must not add its own; the raw format adds
  // no line ends or indentation.
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(writer.bytes);
}

std::string_view localName(const char* name) {
  std::string_view whole(name);
  std::size_t colon = whole.rfind(':');
  return colon == std::string_view::npos ? whole : whole.substr(colon + 1);
}

pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name) {
  // An empty parent has no children and gives an empty node, so lookups can be chained without a
  // check in between.
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling())
    if (node.type() == pugi::node_element && localName(node.name()) == name) return node;
  return {};
}

pugi::xml_node nextNamed(pugi::xml_node node, std::string_view name) {
  for (node = node.next_sibling(); node; node = node.next_sibling())
    if (node.type() == pugi::node_element && localName(node.name()) == name) return node;
  return {};
}

const char* attributeNamed(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (localName(a.name()) == name) return a.value();
  return "";
}

std::wstring ooxmlText(std::string_view utf8) {
  std::wstring text = utf8ToWideLenient(utf8);
  if (text.find(L"_x") == std::wstring::npos) return text;
  std::wstring decoded;
  decoded.reserve(text.size());
  // A decoded character is not looked at again: "_x005F_x000D_" gives "_" for its first seven
  // characters, then "x000D_" is copied, so the result is the literal text "_x000D_".
  for (std::size_t i = 0; i < text.size();) {
    long c = escapeAt(text, i);
    if (c < 0) {
      decoded += text[i++];
    } else {
      decoded += static_cast<wchar_t>(c);
      i += 7;
    }
  }
  return decoded;
}

std::string ooxmlString(std::wstring_view text) {
  if (std::none_of(text.begin(), text.end(), [](wchar_t c) { return c == L'_' || needsEscape(c); }))
    return wideToUtf8(text);
  std::wstring escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    // An underscore is escaped only where an escape would start: "a_b" stays, "_x000D_" becomes
    // "_x005F_x000D_".
    if (needsEscape(c) || (c == L'_' && escapeAt(text, i) >= 0)) {
      wchar_t buffer[8];
      std::swprintf(buffer, 8, L"_x%04X_", static_cast<unsigned>(c));
      escaped += buffer;
    } else {
      escaped += c;
    }
  }
  return wideToUtf8(escaped);
}

bool stringItemText(pugi::xml_node item, std::wstring& text) {
  std::string utf8;
  for (pugi::xml_node node = item.first_child(); node; node = node.next_sibling()) {
    std::string_view name = localName(node.name());
    if (name == "t") utf8 += node.text().get();
    if (name == "r") utf8 += childNamed(node, "t").text().get();
    // Tested after each child and before the conversion to wide text, so an overlong item stops
    // early and leaves `text` as it was.
    if (!withinCellTextLimit(utf8)) return false;
  }
  text = ooxmlText(utf8);
  return true;
}

void setTextElement(pugi::xml_node t, std::wstring_view text) {
  // Blanks at either end, tabs and line ends are kept only where the text says so.
  bool keep =
      !text.empty() && (std::iswspace(wint_t(text.front())) || std::iswspace(wint_t(text.back())) ||
                        text.find_first_of(L"\t\n") != std::wstring_view::npos);
  // An element that is set again may carry the mark of its former text.
  t.remove_attribute("xml:space");
  if (keep) t.append_attribute("xml:space") = "preserve";
  t.text().set(ooxmlString(text).c_str());
}

std::wstring foldedCase(std::wstring_view text) {
  std::wstring folded(text);
  // One character for one keeps the length, so a position in the folded text is the same position
  // in the original; replaceIgnoringCase relies on this.
  for (wchar_t& c : folded) c = wchar_t(std::towlower(wint_t(c)));
  return folded;
}

int replaceIgnoringCase(std::wstring& text, std::wstring_view what, std::wstring_view with) {
  // An empty key would match at `from` without moving it on, and the loop would not end.
  if (what.empty()) return 0;
  const std::wstring key = foldedCase(what);
  std::wstring folded = foldedCase(text), result;
  int count = 0;
  std::size_t from = 0;
  for (std::size_t at; (at = folded.find(key, from)) != std::wstring::npos;
       from = at + key.size()) {
    // The search runs in the folded copy and the pieces come from the original, so their case is
    // kept and inserted text is not searched: "Foo foo" with "FOO" replaced by "a" gives "a a" and
    // 2.
    result.append(text, from, at - from).append(with);
    ++count;
  }
  if (count == 0) return 0;
  text = result.append(text, from, std::wstring::npos);
  return count;
}

void makeDocumentOfTemplate(OfficePackage& package, std::string_view mainPart) {
  std::string type = package.contentType(mainPart);
  std::size_t at = type.find(".template.");
  if (at == std::string::npos) return;
  // "spreadsheetml.template.main+xml" → "spreadsheetml.sheet.main+xml", and so for documents
  // and the macro-enabled kinds.
  bool words = type.find("wordprocessingml") != std::string::npos ||
               type.find("ms-word") != std::string::npos;
  type.replace(at, 10, words ? ".document." : ".sheet.");
  // Word's macro kind names the template twice: "ms-word.template.macroEnabledTemplate.main+xml"
  // has ".document." by now and ends as "ms-word.document.macroEnabled.main+xml".
  if (std::size_t tail = type.find("macroEnabledTemplate"); tail != std::string::npos)
    type.replace(tail, 20, "macroEnabled");
  package.setContentType(mainPart, type);
}

std::string namespacePrefix(pugi::xml_node node) {
  std::string_view name = node.name();
  std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}
