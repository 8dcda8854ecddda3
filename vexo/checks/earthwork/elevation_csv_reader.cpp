/*
 * Reads the bytes of an elevation file into one string per grid node, or refuses the whole file at
 * the first line that does not fit. The bytes are cut into lines, each line into fields, and each
 * field that is not empty must pass the number check before it is copied into the result. Up to
 * that copy everything is a view into the caller's bytes, which must outlive the call but not the
 * result.
 */
#include "vexo/checks/earthwork/elevation_csv_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vexo {
namespace {

constexpr std::string_view kSuffixes = "LlDdBb";

// Without the cast, bytes above 127 would be negative where char is signed and would count as
// blanks. The carriage return of a CR LF line end is a blank here and goes away with trimming.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Moves past the digits at i; whether there was one.
bool skipDigits(std::string_view s, std::size_t& i) {
  const std::size_t from = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return i > from;
}

// The lines of the bytes; the empty piece after a last line feed is no line.
std::vector<std::string_view> linesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = bytes.find('\n', from)) != std::string_view::npos; from = at + 1)
    lines.push_back(bytes.substr(from, at - from));
  // Bytes after the last line feed still form a line, so a file may end without one.
  if (from < bytes.size()) lines.push_back(bytes.substr(from));
  return lines;
}

// The printable form of a field for a reason: its bytes, at most 40 of them.
std::string shown(std::string_view field) {
  std::string text(field.substr(0, 40));
  for (char& c : text)
    if (c == '"' || isBlank(c)) c = '?';
  return field.size() > 40 ? text + "..." : text;
}

TfCsvGrid refusal(int line, const std::string& reason) {
  // The refusal starts from a new grid, so the fields gathered from earlier rows are dropped.
  TfCsvGrid grid;
  grid.line = line;
  grid.why = "第 " + std::to_string(line) + " 行: " + reason;
  return grid;
}

// The fields of one line of the grid, or why it gives none.
bool readRow(std::string_view line, int columns, std::vector<std::string>& fields,
             std::string& why) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(',', from)) != std::string_view::npos; from = at + 1)
    pieces.push_back(line.substr(from, at - from));
  // The piece after the last comma is kept even when empty. With three columns, "1,2,3," gives
  // four pieces and loses the blank fourth below, while "1,2," gives three, the third being a node
  // without an elevation.
  pieces.push_back(line.substr(from));
  // What follows the comma that ends the last field is nothing but blanks.
  if (int(pieces.size()) == columns + 1 && trimmed(pieces.back()).empty()) pieces.pop_back();
  if (int(pieces.size()) != columns) {
    why = "有 " + std::to_string(pieces.size()) + " 个字段, 而方格网有 " + std::to_string(columns) +
          " 列";
    return false;
  }
  for (std::size_t c = 0; c < pieces.size(); ++c) {
    const std::string_view field = trimmed(pieces[c]);
    const char* fault = field.size() > TfCsvGrid::kLongestField        ? "超过 250 个字符"
                        : !field.empty() && !TfIsElevationField(field) ? "不是标高"
                                                                       : nullptr;
    if (fault) {
      why = "第 " + std::to_string(c + 1) + " 个字段 \"" + shown(field) + "\" " + fault;
      return false;
    }
    fields.emplace_back(field);
  }
  return true;
}

}  // namespace

bool TfIsElevationField(std::string_view field) {
  // One suffix at most is taken off: "12.5L" leaves "12.5", but "12.5LD" leaves "12.5L", which
  // fails once the digits have been passed.
  if (!field.empty() && kSuffixes.find(field.back()) != std::string_view::npos)
    field.remove_suffix(1);
  if (field.empty()) return false;
  std::size_t i = 0;
  if (field[0] == '+' || field[0] == '-') ++i;
  const bool whole = skipDigits(field, i);
  bool fraction = false;
  // The index steps over the point before digits are sought, so "5." and ".5" are both numbers
  // while "." alone is not.
  if (i < field.size() && field[i] == '.') fraction = skipDigits(field, ++i);
  if (!whole && !fraction) return false;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
    if (++i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    if (!skipDigits(field, i)) return false;
  }
  // Whatever the scan did not use up refuses the field; this also keeps out words such as "inf"
  // that from_chars would accept.
  if (i != field.size()) return false;
  double value = 0;
  const char* first = field.data() + (field[0] == '+' ? 1 : 0);  // from_chars takes no '+'
  const auto [end, error] = std::from_chars(first, field.data() + field.size(), value);
  // The form is already settled here, so this mainly judges the range: "1e999" has the right form
  // but does not fit a double.
  return error == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

TfCsvGrid TfReadElevationCsv(std::string_view bytes, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return refusal(1, "方格网没有节点");
  const std::vector<std::string_view> lines = linesOf(bytes);
  TfCsvGrid grid;
  for (int r = 0; r < rows; ++r) {
    if (r >= int(lines.size()))
      return refusal(r + 1, "文件在第 " + std::to_string(r) + " 行后结束, 方格网有 " +
                                std::to_string(rows) + " 行");
    std::string why;
    if (!readRow(lines[std::size_t(r)], columns, grid.fields, why)) return refusal(r + 1, why);
  }
  for (std::size_t extra = std::size_t(rows); extra < lines.size(); ++extra)
    if (!trimmed(lines[extra]).empty())
      return refusal(int(extra) + 1, "方格网只有 " + std::to_string(rows) + " 行");
  return grid;
}

}  // namespace vexo
