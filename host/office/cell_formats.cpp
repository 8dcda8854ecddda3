/*
 * Edits a workbook's styles part as an XML tree. A style number is the position of an xf entry
 * under cellXfs, so entries are only appended and the numbers that cells already use keep their
 * meaning. After load() succeeds, numberFormatOfCode() turns a format code into an id,
 * withNumberFormat() turns a style and that id into a style number, and xml() gives the part back.
 */
#include "host/office/cell_formats.h"

#include <algorithm>
#include <vector>

#include "host/office/office_xml.h"

namespace {

// Ids from here on are the workbook's own number formats.
constexpr unsigned kFirstCustomFormat = 164;
// The built-in formats "0" and "0.00".
constexpr unsigned kBuiltInWhole = 1;
constexpr unsigned kBuiltInTwoDecimals = 2;
// The most decimals a fixed format is recognised with.
constexpr int kMostDecimals = 15;

// Keeps document order, so for xf entries the index is the style number.
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node n = childNamed(parent, name); n; n = nextNamed(n, name))
    children.push_back(n);
  return children;
}

void setCount(pugi::xml_node list, std::size_t count) {
  // Removed first because appending to a node that has the attribute would leave it there twice.
  list.remove_attribute("count");
  list.append_attribute("count") = static_cast<unsigned long long>(count);
}

void setAttribute(pugi::xml_node node, const char* name, unsigned value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value;
}

}  // namespace

// 3 gives 0.000; zero and negative values give 0.
std::string decimalsFormatCode(int decimals) {
  return decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') : "0";
}

bool CellFormats::load(const std::string& xml) {
  // The remembered variants are positions in the previous document and mean nothing in a new one.
  variants_.clear();
  changed_ = false;
  return parseXmlPart(xml, document_) && (styleSheet_ = childNamed(document_, "styleSheet")) &&
         (cellFormats_ = childNamed(styleSheet_, "cellXfs"));
}

unsigned CellFormats::numberFormatOf(unsigned style) const {
  const std::vector<pugi::xml_node> formats = childrenNamed(cellFormats_, "xf");
  return style < formats.size() ? formats[style].attribute("numFmtId").as_uint(0)
                                : kGeneralNumberFormat;
}

// Returns -1 for formats that are not plain fixed decimals. Codes must match exactly: 0.000 gives
// 3, while #,##0.00 gives -1.
int CellFormats::fixedDecimalsOf(unsigned style) const {
  const unsigned format = numberFormatOf(style);
  if (format == kBuiltInWhole) return 0;
  if (format == kBuiltInTwoDecimals) return 2;
  for (pugi::xml_node numFmt : childrenNamed(childNamed(styleSheet_, "numFmts"), "numFmt")) {
    if (numFmt.attribute("numFmtId").as_uint(0) != format) continue;
    const std::string code = numFmt.attribute("formatCode").as_string();
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals)
      if (code == decimalsFormatCode(decimals)) return decimals;
    return -1;
  }
  return -1;
}

unsigned CellFormats::withNumberFormat(unsigned style, unsigned numberFormat) {
  const std::vector<pugi::xml_node> formats = childrenNamed(cellFormats_, "xf");
  if (style < formats.size() && numberFormatOf(style) == numberFormat) return style;
  auto known = variants_.find({style, numberFormat});
  if (known != variants_.end()) return known->second;
  pugi::xml_node variant;
  if (style < formats.size()) {
    // The copy keeps the style's font, fill, border and alignment. A style number past the end has
    // nothing to copy and gets a plain entry instead.
    variant = cellFormats_.append_copy(formats[style]);
  } else {
    variant = cellFormats_.append_child((namespacePrefix(cellFormats_) + "xf").c_str());
    for (const char* name : {"fontId", "fillId", "borderId", "xfId"})
      variant.append_attribute(name) = 0;
  }
  setAttribute(variant, "numFmtId", numberFormat);
  setAttribute(variant, "applyNumberFormat", 1);
  // The list was read before the append, so its size is the new entry's position: with 5 entries
  // the new style is 5 and the count becomes 6.
  const unsigned index = unsigned(formats.size());
  setCount(cellFormats_, formats.size() + 1);
  variants_[{style, numberFormat}] = index;
  changed_ = true;
  return index;
}

unsigned CellFormats::numberFormatOfCode(const std::string& code) {
  pugi::xml_node list = childNamed(styleSheet_, "numFmts");
  unsigned next = kFirstCustomFormat;
  for (pugi::xml_node format : childrenNamed(list, "numFmt")) {
    const unsigned id = format.attribute("numFmtId").as_uint(0);
    if (code == format.attribute("formatCode").as_string()) return id;
    // One above the highest id in use, and at least 164: ids 164 and 170 give 171.
    next = std::max(next, id + 1);
  }
  // New elements take the prefix the part already uses, which keeps them in its namespace.
  const std::string prefix = namespacePrefix(cellFormats_);
  // The number formats come first in a styles part.
  if (!list) list = styleSheet_.prepend_child((prefix + "numFmts").c_str());
  pugi::xml_node format = list.append_child((prefix + "numFmt").c_str());
  format.append_attribute("numFmtId") = next;
  format.append_attribute("formatCode") = code.c_str();
  setCount(list, childrenNamed(list, "numFmt").size());
  changed_ = true;
  return next;
}

std::string CellFormats::xml() const { return xmlPartBytes(document_); }
