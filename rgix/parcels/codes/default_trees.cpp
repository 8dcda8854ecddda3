/*
 * Turns the compiled-in table of land-use codes into rows, and rows into a tree. The code type
 * picks a section of the table; the lines of that section are split at tabs and their columns
 * rewritten in the text form the editor uses. Nesting is worked out afterwards from the levels
 * alone, so the order of the rows carries the structure.
 */
#include "rgix/parcels/codes/default_trees.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/base/codepage.h"

namespace rgix {

// The text of data/land_codes.txt, compiled in by the build.
std::string_view landCodeTreeTable();

namespace {

// A line: the level, then the columns.
constexpr size_t kFields = 1 + plandb::kLandCodeColumns;

bool isText(int column) {
  return column <= plandb::kPatternColumn || column == plandb::kParentColumn;
}

// A column as the editor files it: texts as given, reals "%.3f", the category "%d".
CString columnText(int column, const std::string& field) {
  const CString given(field.c_str());
  if (isText(column)) return given;
  // Text with no leading number parses as 0, so an empty category becomes "0" and an empty real
  // "0.000".
  CString text;
  if (column == plandb::kCategoryColumn)
    text.Format(L"%d", int(std::strtol(field.c_str(), nullptr, 10)));
  else
    text.Format(L"%.3f", std::strtod(field.c_str(), nullptr));
  return text;
}

// Empty columns keep their place: two tabs in a row give an empty field between them, so the
// caller can rely on the field count.
std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    fields.emplace_back(line.substr(start, tab - start));
  fields.emplace_back(line.substr(start));
  return fields;
}

}  // namespace

const wchar_t* codeStandardFolder(int codeType) {
  if (codeType == 1) return L"Code1990";
  if (codeType == 2) return L"Village";
  return L"Code2011";
}

bool readLandCodeRows(std::string_view table, const wchar_t* section,
                      std::vector<LandCodeRow>& rows, CString& error) {
  rows.clear();
  const std::string header = "[" + wideToUtf8(section) + "]";
  bool inSection = false;
  for (size_t start = 0; start < table.size();) {
    size_t end = table.find('\n', start);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view line = table.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    // Another header closes the section; a repeat of the wanted one would open it again and add to
    // the same rows.
    if (line[0] == '[') {
      inSection = line == header;
      continue;
    }
    if (!inSection) continue;
    const std::vector<std::string> fields = fieldsOf(line);
    // The count is checked before the fields are indexed by column. Rows read before a bad line
    // stay in the output.
    if (fields.size() != kFields) {
      error = CString(std::string(line).c_str());
      return false;
    }
    LandCodeRow row;
    row.level = int(std::strtol(fields[0].c_str(), nullptr, 10));
    for (int column = 0; column < plandb::kLandCodeColumns; ++column)
      row.columns.push_back(columnText(column, fields[1 + column]));
    rows.push_back(std::move(row));
  }
  return true;
}

std::vector<LandCodeRow> defaultLandCodeRows(int codeType) {
  std::vector<LandCodeRow> rows;
  CString error;
  readLandCodeRows(landCodeTreeTable(), codeStandardFolder(codeType), rows, error);
  return rows;
}

std::vector<plandb::LandCodeNode> landCodeTree(const std::vector<LandCodeRow>& rows) {
  std::vector<plandb::LandCodeNode> top;
  // The child list of the latest node of each level; lists[0] is the top.
  std::vector<std::vector<plandb::LandCodeNode>*> lists = {&top};
  for (size_t i = 0; i < rows.size(); ++i) {
    const int level = std::max(0, std::min(rows[i].level, int(lists.size()) - 1));
    // Cutting the lists here also keeps the pointers valid: the emplace_back below may move the
    // siblings, and with them their child lists. The pointers to those lists lie deeper than this
    // level and are dropped first; the ones kept belong to ancestors, which do not move.
    lists.resize(level + 1);
    std::vector<plandb::LandCodeNode>& siblings = *lists[level];
    plandb::LandCodeNode& node = siblings.emplace_back();
    node.columns = rows[i].columns;
    node.hasChildren = i + 1 < rows.size() && rows[i + 1].level == rows[i].level + 1;
    lists.push_back(&node.children);
  }
  return top;
}

}  // namespace rgix
