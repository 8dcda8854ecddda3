/*
 * Edits a word-processing document as an XML tree. open() and openBytes() both lead to
 * readDocument, which parses the document part into document_ and takes the font sizes from the
 * styles; the other methods work on body_, a handle into that tree. Table methods look up rows and
 * cells by index on each call, and those that change cells do so through writeCell. changed_ tells
 * prepareToSave whether the tree must go back into the package, while markFieldsForUpdate puts the
 * settings part there at once. Elements are found by local name, whatever prefix the document
 * uses.
 */
#include "host/office/document_editor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "host/base/codepage.h"
#include "host/office/office_xml.h"

namespace {

constexpr const char* kSettingsType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
constexpr const char* kSettingsRelationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
constexpr const char* kWordNamespace =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The settings that must follow "updateFields" in a settings part, in their order.
constexpr const char* kSettingsAfterUpdateFields[] = {"hdrShapeDefaults",
                                                      "footnotePr",
                                                      "endnotePr",
                                                      "compat",
                                                      "docVars",
                                                      "rsids",
                                                      "mathPr",
                                                      "attachedSchema",
                                                      "themeFontLang",
                                                      "clrSchemeMapping",
                                                      "doNotIncludeSubdocsInStats",
                                                      "doNotAutoCompressPictures",
                                                      "forceUpgrade",
                                                      "captions",
                                                      "readModeInkLockDown",
                                                      "smartTagType",
                                                      "schemaLibrary",
                                                      "shapeDefaults",
                                                      "doNotEmbedSmartTags",
                                                      "decimalSymbol",
                                                      "listSeparator"};

// Gathers the nodes into a list first, so that callers can insert or remove siblings while they go
// through it.
std::vector<pugi::xml_node> childElementsNamed(pugi::xml_node parent, std::string_view name) {
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node n = childNamed(parent, name); n; n = nextNamed(n, name)) nodes.push_back(n);
  return nodes;
}

// The text elements of a paragraph's own runs (not those of paragraphs inside it), in order.
void collectTexts(pugi::xml_node node, std::vector<pugi::xml_node>& texts) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    std::string_view name = localName(child.name());
    // A "t" counts only directly inside a run. Other elements, such as a hyperlink around runs,
    // are searched further, but a nested paragraph is not: replaceText visits it by itself, so its
    // text is not handled twice.
    if (name == "t" && localName(node.name()) == "r")
      texts.push_back(child);
    else if (name != "p" && child.type() == pugi::node_element)
      collectTexts(child, texts);
  }
}

std::wstring textOf(pugi::xml_node t) { return utf8ToWideLenient(t.text().get()); }

// A property's value attribute ("w:val"), or "".
const char* valueOf(pugi::xml_node parent, std::string_view property) {
  return attributeNamed(childNamed(parent, property), "val");
}

// A run format's size ("sz", in half points) in points; 0 when it sets none.
double sizeOf(pugi::xml_node rPr) { return std::atof(valueOf(rPr, "sz")) / 2; }

// The first descendant element with the local name, in document order.
pugi::xml_node firstDescendant(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (localName(child.name()) == name) return child;
    if (pugi::xml_node found = firstDescendant(child, name)) return found;
  }
  return {};
}

// Where a vertical merge stands for a cell.
enum class Merge { none, starts, continues };

Merge mergeOf(pugi::xml_node tc) {
  pugi::xml_node merge = childNamed(childNamed(tc, "tcPr"), "vMerge");
  if (!merge) return Merge::none;
  // A vMerge without a value, or with any value but "restart", continues the cell above.
  return std::string_view(attributeNamed(merge, "val")) == "restart" ? Merge::starts
                                                                     : Merge::continues;
}

// The cells of a row with the grid column each starts at and the number it spans.
struct RowCell {
  pugi::xml_node tc;
  int gridStart = 0, span = 1;
  Merge merge = Merge::none;
};

std::vector<RowCell> rowCells(pugi::xml_node tr) {
  std::vector<RowCell> cells;
  // gridBefore is the number of grid columns left free before the first cell. With gridBefore 1
  // and spans of 2 and 1, the cells start at grid columns 1 and 3.
  int at = std::max(0, std::atoi(valueOf(childNamed(tr, "trPr"), "gridBefore")));
  for (pugi::xml_node tc = childNamed(tr, "tc"); tc; tc = nextNamed(tc, "tc")) {
    // A missing, unreadable or zero span counts as 1, so each cell moves `at` forward.
    int span = std::max(1, std::atoi(valueOf(childNamed(tc, "tcPr"), "gridSpan")));
    cells.push_back({tc, at, span, mergeOf(tc)});
    at += span;
  }
  return cells;
}

// Cells are matched by grid column, not by index, because spans can give the same place different
// indexes in two rows. With no cell starting exactly there, the merge does not go on.
bool continuesBelow(const std::vector<RowCell>& below, int gridStart) {
  for (const RowCell& cell : below)
    if (cell.gridStart == gridStart) return cell.merge == Merge::continues;
  return false;
}

// XML 1.0 cannot hold the other characters even in escaped form; one of them would make the saved
// part unreadable.
bool xmlCanHold(wchar_t ch) {
  return (ch >= 0x20 || ch == L'\t' || ch == L'\n' || ch == L'\r') &&
         !(ch >= 0xD800 && ch <= 0xDFFF) && ch != 0xFFFE && ch != 0xFFFF &&
         std::uint32_t(ch) <= 0x10FFFF;
}

std::wstring xmlCharacters(std::wstring_view text) {
  std::wstring kept;
  for (wchar_t ch : text)
    if (xmlCanHold(ch)) kept += ch;
  return kept;
}

void setText(pugi::xml_node t, std::wstring_view text) {
  // Removing the attribute first keeps it from standing twice in the element. Without "preserve",
  // blanks at the start or end of the text could be lost when the document is read.
  t.remove_attribute("xml:space");
  t.append_attribute("xml:space") = "preserve";
  t.text().set(wideToUtf8(xmlCharacters(text)).c_str());
}

// The lines of a text, split at CR LF, CR or LF.
std::vector<std::wstring> linesOf(std::wstring_view text) {
  // There is at least one line, even for an empty text, and a break at the end adds an empty one:
  // "a\r\n" gives "a" and "".
  std::vector<std::wstring> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' || text[i] == L'\n') {
      // Skips the LF of a CR LF pair, which would otherwise count as a second break.
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

// Replaces the matches in one paragraph, from the last to the first so that the offsets of the
// earlier ones stay true.
int replaceInParagraph(pugi::xml_node paragraph, const std::wstring& key,
                       const std::wstring& with) {
  std::vector<pugi::xml_node> nodes;
  collectTexts(paragraph, nodes);
  std::vector<std::wstring> texts;
  std::vector<std::size_t> starts;
  std::wstring whole;
  for (pugi::xml_node t : nodes) {
    // starts[k] is the offset in `whole` of the text of element k, which lets a match be traced
    // back to its elements.
    starts.push_back(whole.size());
    texts.push_back(textOf(t));
    whole += texts.back();
  }
  // Offsets found in the folded text are applied to the original one, so folding must keep each
  // character in its place. The key arrives already folded.
  const std::wstring folded = foldedCase(whole);
  std::vector<std::size_t> matches;
  // The search goes on after the match, so matches never overlap: "aa" occurs once in "aaa". An
  // empty key would never advance; replaceText turns it away.
  for (std::size_t at = folded.find(key); at != std::wstring::npos;
       at = folded.find(key, at + key.size()))
    matches.push_back(at);
  // The text element that holds the character at `at`.
  auto holding = [&](std::size_t at) {
    // The last element starting at or before it: empty ones before it share its start.
    return std::size_t(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
  };
  std::vector<bool> changed(nodes.size());
  for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
    std::size_t first = holding(*match), last = holding(*match + key.size() - 1);
    std::size_t from = *match - starts[first], to = *match + key.size() - starts[last];
    if (first == last) {
      texts[first].replace(from, key.size(), with);
    } else {
      // The replacement goes into the first element and so takes the format of its run. With texts
      // "Na" and "me: x", key "name" and replacement "Bob", from is 0 and to is 0 + 4 - 2 = 2,
      // which leaves "Bob" and ": x". Elements in between become empty but stay in place.
      texts[first] = texts[first].substr(0, from) + with;
      for (std::size_t k = first + 1; k < last; ++k) texts[k].clear();
      texts[last].erase(0, to);
      std::fill(changed.begin() + long(first), changed.begin() + long(last) + 1, true);
    }
    changed[first] = true;
  }
  // Only the elements a match touched are written; the others keep their text and attributes as
  // read.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (changed[i]) setText(nodes[i], texts[i]);
  return int(matches.size());
}

}  // namespace

DocumentEditor::DocumentEditor() = default;
DocumentEditor::~DocumentEditor() = default;

// Returns false in every case, so a caller can record the reason and leave in one statement.
bool DocumentEditor::fail(std::wstring why) {
  error_ = std::move(why);
  return false;
}

bool DocumentEditor::open(const wchar_t* path) {
  if (!package_.open(path)) return fail(package_.error());
  return readDocument();
}

bool DocumentEditor::openBytes(std::string bytes) {
  if (!package_.openBytes(std::move(bytes))) return fail(package_.error());
  return readDocument();
}

bool DocumentEditor::readDocument() {
  std::vector<PackageRelationship> relationships;
  if (!readRelationships(package_, "", relationships)) return fail(package_.error());
  documentPart_ = relatedPart(relationships, "officeDocument");
  std::string xml;
  if (documentPart_.empty()) return fail(L"the package holds no document");
  if (!package_.read(documentPart_, xml)) return fail(package_.error());
  // body_ points into document_ and is valid only as long as that tree is.
  if (!parseXmlPart(xml, document_) ||
      !(body_ = childNamed(childNamed(document_, "document"), "body")))
    return fail(L"the document part is damaged");
  prefix_ = namespacePrefix(body_);
  return readStyles();
}

bool DocumentEditor::readStyles() {
  std::vector<PackageRelationship> relationships;
  if (!readRelationships(package_, documentPart_, relationships)) return fail(package_.error());
  const std::string part = relatedPart(relationships, "styles");
  // A document without styles is no error; the default font size then stays as it was.
  if (part.empty()) return true;
  std::string xml;
  pugi::xml_document styles;
  pugi::xml_node root;
  if (!package_.read(part, xml) || !parseXmlPart(xml, styles) ||
      !(root = childNamed(styles, "styles")))
    return fail(L"the document's styles are damaged");
  pugi::xml_node defaults =
      childNamed(childNamed(childNamed(root, "docDefaults"), "rPrDefault"), "rPr");
  if (double size = sizeOf(defaults); size > 0) defaultFontSize_ = size;
  for (pugi::xml_node style = childNamed(root, "style"); style; style = nextNamed(style, "style")) {
    if (std::string_view(attributeNamed(style, "type")) != "paragraph") continue;
    const std::string id = attributeNamed(style, "styleId");
    // A size of 0 means the style sets none itself, and an empty basedOn ends the chain that
    // fontSizeOf follows.
    styleSizes_[id] = {sizeOf(childNamed(style, "rPr")), valueOf(style, "basedOn")};
    const std::string_view isDefault = attributeNamed(style, "default");
    if (isDefault == "1" || isDefault == "true") defaultParagraphStyle_ = id;
  }
  return true;
}

// The first size found wins: that of the cell's first run, then that of the paragraph's style or a
// style it is based on, then the document's default. A paragraph that names no style uses the
// default paragraph style. The limit on the steps ends the search even when styles are based on
// each other in a circle.
double DocumentEditor::fontSizeOf(pugi::xml_node tc) const {
  pugi::xml_node run = firstDescendant(tc, "r");
  if (double size = sizeOf(childNamed(run, "rPr")); size > 0) return size;
  pugi::xml_node paragraph = run ? run.parent() : childNamed(tc, "p");
  std::string style = valueOf(childNamed(paragraph, "pPr"), "pStyle");
  if (style.empty()) style = defaultParagraphStyle_;
  // Along the styles it is based on, at most as many as there are.
  for (std::size_t step = 0; step <= styleSizes_.size() && !style.empty(); ++step) {
    auto found = styleSizes_.find(style);
    if (found == styleSizes_.end()) break;
    if (found->second.size > 0) return found->second.size;
    style = found->second.basedOn;
  }
  return defaultFontSize_;
}

int DocumentEditor::replaceText(const std::wstring& what, const std::wstring& with) {
  if (what.empty()) return 0;
  const std::wstring key = foldedCase(what);
  int count = 0;
  // Takes in paragraphs at any depth, those in table cells included. Each is searched alone, so a
  // match cannot reach from one paragraph into the next.
  for (pugi::xpath_node found : body_.select_nodes(".//*[local-name()='p']"))
    count += replaceInParagraph(found.node(), key, with);
  if (count > 0) changed_ = true;
  return count;
}

// Only tables directly in the body are counted; one nested in a cell has no index here.
std::vector<pugi::xml_node> DocumentEditor::tables() const { return childElementsNamed(body_, "tbl"); }

int DocumentEditor::tableCount() const { return int(tables().size()); }

std::vector<pugi::xml_node> DocumentEditor::rowsOf(int table) const {
  std::vector<pugi::xml_node> all = tables();
  // An index out of range gives no rows, which the editing methods then refuse through their own
  // row or column check.
  if (table < 0 || std::size_t(table) >= all.size()) return {};
  return childElementsNamed(all[std::size_t(table)], "tr");
}

bool DocumentEditor::tableCells(int table, std::vector<TableCell>& cells, int& rows,
                                int& columns) const {
  if (table < 0 || table >= tableCount()) return false;
  // Widths are given in twentieths of a point: 1440 becomes 72 points.
  std::vector<double> gridWidths;
  for (pugi::xml_node col :
       childElementsNamed(childNamed(tables()[std::size_t(table)], "tblGrid"), "gridCol"))
    gridWidths.push_back(std::atof(attributeNamed(col, "w")) / 20);
  auto widthOf = [&](const RowCell& cell) {
    double width = 0;
    // Grid columns that a span covers beyond the declared grid add no width.
    for (int g = cell.gridStart; g < cell.gridStart + cell.span; ++g)
      if (std::size_t(g) < gridWidths.size()) width += gridWidths[std::size_t(g)];
    return width;
  };
  std::vector<pugi::xml_node> trs = rowsOf(table);
  cells.clear();
  columns = 0;
  std::vector<RowCell> below = trs.empty() ? std::vector<RowCell>() : rowCells(trs[0]);
  for (std::size_t r = 0; r < trs.size(); ++r) {
    // The row read ahead as `below` in the last step becomes the current one, so each row's cells
    // are worked out only once.
    const std::vector<RowCell> row = std::move(below);
    below = r + 1 < trs.size() ? rowCells(trs[r + 1]) : std::vector<RowCell>();
    const double rowHeight = std::atof(valueOf(childNamed(trs[r], "trPr"), "trHeight")) / 20;
    // Counts a row's cells, continuing ones included, not the grid columns they span.
    columns = std::max(columns, int(row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) {
      // A continuing cell is not listed, but it still takes up a column index, so the indexes
      // given out here fit setCellText.
      if (row[c].merge == Merge::continues) continue;
      TableCell cell{int(r), int(c), {}, widthOf(row[c]), rowHeight, fontSizeOf(row[c].tc)};
      // A merge that starts here but has no continuing cell below is a single cell and keeps its
      // row's height.
      if (row[c].merge == Merge::starts && continuesBelow(below, row[c].gridStart))
        cell.height = kMergedHeight;
      std::vector<pugi::xml_node> texts;
      for (pugi::xml_node p : childElementsNamed(row[c].tc, "p")) collectTexts(p, texts);
      for (pugi::xml_node t : texts) cell.text += textOf(t);
      cells.push_back(std::move(cell));
    }
  }
  rows = int(trs.size());
  return true;
}

void DocumentEditor::writeCell(pugi::xml_node tc, const std::wstring& text) {
  // A paragraph per line in the format of the first, each holding one run in the format of its
  // first run.
  std::vector<pugi::xml_node> paragraphs = childElementsNamed(tc, "p");
  pugi::xml_node p = paragraphs.empty() ? tc.append_child(name("p").c_str()) : paragraphs[0];
  for (std::size_t i = 1; i < paragraphs.size(); ++i) tc.remove_child(paragraphs[i]);
  pugi::xml_node run = childNamed(p, "r");
  pugi::xml_node format = run ? childNamed(run, "rPr") : pugi::xml_node();
  pugi::xml_node kept;
  // The format is copied out of the first run before the loop below removes that run with the rest
  // of the paragraph's content.
  if (format) kept = p.append_copy(format);
  for (pugi::xml_node child = p.first_child(), next; child; child = next) {
    // The next sibling is fetched first, since a removed child no longer leads to it.
    next = child.next_sibling();
    if (localName(child.name()) != "pPr" && child != kept) p.remove_child(child);
  }
  pugi::xml_node r = p.append_child(name("r").c_str());
  // Moved in before any text is added, because the format has to be the first element of its run.
  if (kept) r.append_move(kept);
  const std::vector<std::wstring> lines = linesOf(text);
  std::vector<pugi::xml_node> lineParagraphs{p};
  // The copies are made while the paragraph holds only its format and an empty run, so no line's
  // text is duplicated. "a\n\nb" gives three paragraphs, of which the middle one keeps its run
  // without a text element.
  while (lineParagraphs.size() < lines.size())
    lineParagraphs.push_back(tc.insert_copy_after(p, lineParagraphs.back()));
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty())
      setText(childNamed(lineParagraphs[i], "r").append_child(name("t").c_str()), lines[i]);
}

bool DocumentEditor::insertRows(int table, int row, int count) {
  std::vector<pugi::xml_node> trs = rowsOf(table);
  // The row must exist, because the new rows are copies of it; rows can therefore be put before
  // the last row but not after it.
  if (row < 0 || std::size_t(row) >= trs.size() || count < 1) return false;
  pugi::xml_node before = trs[std::size_t(row)];
  for (int k = 0; k < count; ++k) {
    // Each copy goes directly before the original, which moves down by `count` rows in all, and
    // its cells are emptied while their formats stay.
    pugi::xml_node copy = before.parent().insert_copy_before(before, before);
    for (pugi::xml_node tc : childElementsNamed(copy, "tc")) writeCell(tc, L"");
  }
  changed_ = true;
  return true;
}

bool DocumentEditor::insertColumns(int table, int column, int count) {
  std::vector<pugi::xml_node> trs = rowsOf(table);
  int columns = 0;
  for (pugi::xml_node tr : trs) columns = std::max(columns, int(childElementsNamed(tr, "tc").size()));
  // A column index below the widest row's cell count also proves that the table exists, so the
  // lookup by index that follows stays in range.
  if (column < 0 || column >= columns || count < 1) return false;
  pugi::xml_node grid = childNamed(tables()[std::size_t(table)], "tblGrid");
  std::vector<pugi::xml_node> gridColumns = childElementsNamed(grid, "gridCol");
  for (int k = 0; k < count; ++k) {
    if (std::size_t(column) < gridColumns.size())
      grid.insert_copy_before(gridColumns[std::size_t(column)], gridColumns[std::size_t(column)]);
    for (pugi::xml_node tr : trs) {
      std::vector<pugi::xml_node> tcs = childElementsNamed(tr, "tc");
      // Rows with too few cells are left as they are.
      if (std::size_t(column) >= tcs.size()) continue;
      // The cell list is read anew in each round, so from the second round on the cell copied is
      // the blank one added before; its format is the same.
      writeCell(tr.insert_copy_before(tcs[std::size_t(column)], tcs[std::size_t(column)]), L"");
    }
  }
  changed_ = true;
  return true;
}

bool DocumentEditor::setCellText(int table, int row, int column, const std::wstring& text) {
  std::vector<pugi::xml_node> trs = rowsOf(table);
  if (row < 0 || std::size_t(row) >= trs.size() || column < 0) return false;
  std::vector<pugi::xml_node> tcs = childElementsNamed(trs[std::size_t(row)], "tc");
  // tableCells does not list a continuing cell either, so text put there would not be found again.
  if (std::size_t(column) >= tcs.size() || mergeOf(tcs[std::size_t(column)]) == Merge::continues)
    return false;
  writeCell(tcs[std::size_t(column)], text);
  changed_ = true;
  return true;
}

// Asks for the update in two places: on each field in the body, and in the settings for the
// document as a whole. A field made of several runs is marked at its "begin" character only.
bool DocumentEditor::markFieldsForUpdate() {
  for (pugi::xpath_node found :
       body_.select_nodes(".//*[local-name()='fldSimple' or (local-name()='fldChar' and "
                          "@*[local-name()='fldCharType']='begin')]")) {
    pugi::xml_node field = found.node();
    field.remove_attribute(name("dirty").c_str());
    field.append_attribute(name("dirty").c_str()) = "true";
    changed_ = true;
  }
  std::vector<PackageRelationship> relationships;
  if (!readRelationships(package_, documentPart_, relationships)) return fail(package_.error());
  std::string part = relatedPart(relationships, "settings"), xml;
  pugi::xml_document settings;
  if (part.empty()) {
    // The relationship's target is relative to the document part, so the new part's name is
    // resolved against that part.
    part = resolvePartName(documentPart_, "settings.xml");
    std::string id = "rIdSettings";
    relationships.push_back({id, kSettingsRelationship, "settings.xml"});
    package_.put(relationshipsPartOf(documentPart_), relationshipsXml(relationships));
    // The new root stands in the same tree that a parsed part would fill, so the steps below serve
    // both cases.
    pugi::xml_node root = settings.append_child("w:settings");
    root.append_attribute("xmlns:w") = kWordNamespace;
  } else if (!package_.read(part, xml) || !parseXmlPart(xml, settings)) {
    return fail(L"the document's settings are damaged");
  }
  pugi::xml_node root = childNamed(settings, "settings");
  if (!root) return fail(L"the document's settings are damaged");
  const std::string w = namespacePrefix(root);
  pugi::xml_node update = childNamed(root, "updateFields");
  if (!update) {
    pugi::xml_node after;
    // Settings have a fixed order, so the new element goes before the first child that must follow
    // it: among "zoom", "compat" and "rsids" it lands before "compat". With no such child it goes
    // last.
    for (pugi::xml_node child = root.first_child(); child && !after; child = child.next_sibling())
      for (const char* later : kSettingsAfterUpdateFields)
        if (localName(child.name()) == later) after = child;
    std::string element = w + "updateFields";
    update = after ? root.insert_child_before(element.c_str(), after)
                   : root.append_child(element.c_str());
  }
  // Replaces a value that is already there, so an existing "false" is overridden.
  update.remove_attribute((w + "val").c_str());
  update.append_attribute((w + "val").c_str()) = "true";
  // Stored right away, because changed_ stands for the document part only.
  package_.put(part, xmlPartBytes(settings), kSettingsType);
  return true;
}

bool DocumentEditor::save(const wchar_t* path) {
  prepareToSave();
  if (!package_.save(path)) return fail(package_.error());
  return true;
}

bool DocumentEditor::saveBytes(std::string& bytes) {
  prepareToSave();
  if (!package_.saveBytes(bytes)) return fail(package_.error());
  return true;
}

// Has to run before the package is written, as the package holds the old document part until then.
void DocumentEditor::prepareToSave() {
  // Without a change the part is not serialized again and keeps the bytes it was opened with.
  if (changed_) package_.put(documentPart_, xmlPartBytes(document_));
  makeDocumentOfTemplate(package_, documentPart_);
}
