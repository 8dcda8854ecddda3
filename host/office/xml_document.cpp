/*
 * Builds an XML tree node by node and writes it out as bytes. The document owns each node from its
 * creation, and joining nodes only links plain pointers, so a node never attached lives as long as
 * the document but is not written. Output runs through xml(), which makes wide text, encoded(),
 * which converts it to the declared code page, and save(), which writes the file. Names are
 * checked when nodes and attributes are made, so the output step does not check them again.
 */
#include "host/office/xml_document.h"

#include <algorithm>
#include <cwctype>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"

namespace {

// Everything above 0x7F passes, so names in Chinese, for example, are accepted whatever the locale
// says about letters. This is looser than the XML rules.
bool isNameStart(wchar_t c) { return c == L'_' || c == L':' || std::iswalpha(c) || c > 0x7F; }

bool isXmlName(const std::wstring& name) {
  // The empty test protects both name[0] and the begin() + 1 below.
  if (name.empty() || !isNameStart(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(), [](wchar_t c) {
    return isNameStart(c) || std::iswdigit(c) || c == L'-' || c == L'.';
  });
}

// Text as character data, or as an attribute value in double quotes.
void appendEscaped(std::wstring& out, const std::wstring& text, bool attribute) {
  for (wchar_t c : text) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'"': out += attribute ? L"&quot;" : L"\""; break;
      case L'\r': out += L"&#13;"; break;  // kept through a reader's line-end handling
      case L'\t':
      // A reader turns a raw tab or line feed inside an attribute value into a space, so there
      // they become references; in text they can stand as they are.
      case L'\n': out += attribute ? (c == L'\t' ? L"&#9;" : L"&#10;") : std::wstring(1, c); break;
      default: out += c;
    }
  }
}

// Calls itself for each child, so the stack it needs grows with the depth of the tree. An element
// without children is written as <a/>, but one with an empty text node as <a></a>.
void appendNode(std::wstring& out, const XmlNode& node) {
  switch (node.kind()) {
    case XmlNode::Kind::kText: appendEscaped(out, node.value(), false); return;
    case XmlNode::Kind::kInstruction:
      out += L"<?" + node.name() + (node.value().empty() ? L"" : L" " + node.value()) + L"?>";
      return;
    case XmlNode::Kind::kElement: break;
  }
  out += L"<" + node.name();
  for (const auto& [name, value] : node.attributes()) {
    out += L" " + name + L"=\"";
    appendEscaped(out, value, true);
    out += L"\"";
  }
  if (node.children().empty()) {
    out += L"/>";
    return;
  }
  out += L">";
  for (const XmlNode* child : node.children()) appendNode(out, *child);
  out += L"</" + node.name() + L">";
}

std::wstring lowered(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return std::towlower(c); });
  return text;
}

// The code page of an encoding name; false for one this writer does not know.
bool codePageOf(const std::wstring& encoding, CodePage& page) {
  // Case does not matter, so "GBK" and "gbk" name the same page. For an unknown name the page is
  // left unset.
  const std::wstring name = lowered(encoding);
  if (name == L"utf-8" || name == L"utf8")
    page = CodePage::kUtf8;
  else if (name == L"gb2312")
    page = CodePage::kGb2312;
  else if (name == L"gbk" || name == L"cp936")
    page = CodePage::kGbk;
  else
    return false;
  return true;
}

// The text in the code page, each character it lacks as a character reference.
std::string encodedText(CodePage page, const std::wstring& text) {
  std::string out;
  // The whole text is tried at once, and only when some character does not fit is it converted
  // again one by one.
  if (wideToCodePage(page, text, out)) return out;
  out.clear();
  std::string piece;
  for (wchar_t c : text) {
    if (wideToCodePage(page, std::wstring_view(&c, 1), piece)) {
      out += piece;
    } else {
      // The reference gives the character's code in decimal: 0x263A becomes "&#9786;".
      out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    }
  }
  return out;
}

}  // namespace

bool XmlNode::setAttribute(const std::wstring& name, const std::wstring& value) {
  if (kind_ != Kind::kElement || !isXmlName(name)) return false;
  // A linear search keeps the attributes in the order they were first set: x=1, y=2, x=3 is
  // written with x="3" before y="2".
  for (auto& attribute : attributes_)
    if (attribute.first == name) {
      attribute.second = value;
      return true;
    }
  attributes_.emplace_back(name, value);
  return true;
}

bool XmlNode::appendChild(XmlNode* child) {
  // A node can hang in one place only, under a parent or at the top, so one that is already
  // attached is refused and not moved.
  if (kind_ != Kind::kElement || !child || child->owner_ != owner_ || child->parent_ ||
      child->atTop_)
    return false;
  // Never a node into its own subtree.
  for (const XmlNode* up = this; up; up = up->parent_)
    if (up == child) return false;
  // Both directions are set together: the check above walks the parent links, the output walks the
  // children.
  child->parent_ = this;
  children_.push_back(child);
  return true;
}

XmlNode* XmlDocument::made(XmlNode::Kind kind, std::wstring name, std::wstring value) {
  // The constructor is private and open to this class as a friend, which make_unique could not
  // use. The returned pointer stays valid as the vector grows, because only the owning pointers
  // move.
  nodes_.emplace_back(new XmlNode(this, kind, std::move(name), std::move(value)));
  return nodes_.back().get();
}

XmlNode* XmlDocument::createProcessingInstruction(const std::wstring& target,
                                                  const std::wstring& data) {
  // Data that holds "?>" would end the instruction early, and the rest would be read as markup.
  if (!isXmlName(target) || data.find(L"?>") != std::wstring::npos) return nullptr;
  return made(XmlNode::Kind::kInstruction, target, data);
}

XmlNode* XmlDocument::createElement(const std::wstring& name) {
  return isXmlName(name) ? made(XmlNode::Kind::kElement, name, L"") : nullptr;
}

XmlNode* XmlDocument::createTextNode(const std::wstring& text) {
  return made(XmlNode::Kind::kText, L"", text);
}

bool XmlDocument::appendChild(XmlNode* child) {
  // owns also refuses null, so it must stay the first test, before the child is used.
  if (!owns(child) || child->parent_ || child->atTop_ || child->kind() == XmlNode::Kind::kText)
    return false;
  if (child->kind() == XmlNode::Kind::kElement)
    for (const XmlNode* node : top_)
      if (node->kind() == XmlNode::Kind::kElement) return false;  // one root
  child->atTop_ = true;
  top_.push_back(child);
  return true;
}

std::wstring XmlDocument::declaredEncoding() const {
  // Only the first "xml" instruction counts. Its data version="1.0" encoding="GBK" gives GBK: the
  // first quote after the word opens the name, and the same kind of quote must close it. A missing
  // quote leads to UTF-8.
  for (const XmlNode* node : top_) {
    if (node->kind() != XmlNode::Kind::kInstruction || node->name() != L"xml") continue;
    const std::wstring& data = node->value();
    const std::size_t at = data.find(L"encoding");
    if (at == std::wstring::npos) break;
    const std::size_t open = data.find_first_of(L"'\"", at);
    if (open == std::wstring::npos) break;
    const std::size_t close = data.find(data[open], open + 1);
    if (close == std::wstring::npos) break;
    return data.substr(open + 1, close - open - 1);
  }
  return L"UTF-8";
}

std::wstring XmlDocument::xml() const {
  std::wstring out;
  for (const XmlNode* node : top_) {
    appendNode(out, *node);
    // Puts the declaration on its own line; nothing is added after the root element.
    if (node->kind() == XmlNode::Kind::kInstruction) out += L"\r\n";
  }
  return out;
}

bool XmlDocument::encoded(std::string& bytes, std::wstring& why) const {
  CodePage page;
  // The bytes use the same encoding the text declares, so a reader can trust the declaration. An
  // unknown name returns before bytes is changed.
  if (!codePageOf(declaredEncoding(), page)) {
    why = L"the encoding " + declaredEncoding() + L" is not supported";
    return false;
  }
  bytes = encodedText(page, xml());
  return true;
}

bool XmlDocument::save(const std::wstring& path, std::wstring& why) const {
  std::string bytes;
  // The file is written only once the encoding has succeeded, so an unsupported encoding leaves an
  // existing file alone.
  return encoded(bytes, why) && writeFileAtomically(path.c_str(), bytes, &why);
}
