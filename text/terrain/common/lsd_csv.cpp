/*
 * Turns a comma-separated file into points and points back into lines. ReadTextLines splits the
 * raw bytes, pointOfLine judges one line at a time, and ReadLsdCsv collects the points and counts
 * the refused lines; ReadLsdCsvTold adds the messages for the user. Points are appended to the
 * caller's array, which is not cleared first.
 */
#include "text/terrain/common/lsd_csv.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "host/win/arrays.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/utilities.h"
#include "text/common/text_files.h"

namespace text {
namespace {

constexpr std::size_t kLineBytes = 254;
// The coordinate fields of a point line, by its number of fields.
constexpr int kNumberedFields[3] = {2, 3, 4};  // number,code,x,y,z
// Positions count from 0 here, while the messages to the user count fields from 1.
constexpr int kPlainFields[3] = {0, 1, 2};     // x,y,z

CString csvLineOf(const std::string& bytes) {
  std::wstring line = fromSystemBytes(bytes);
  if (!line.empty() && line.back() == L'\r') line.pop_back();
  return CString(line.c_str());
}

// The number a field starts with, when it is a finite one.
bool startingNumber(const CString& field, double& value) {
  const wchar_t* text = field.GetString();
  wchar_t* end = nullptr;
  value = std::wcstod(text, &end);
  // Text after the number is allowed, so "12.5m" reads as 12.5. An empty field leaves end at the
  // start and fails, and "nan", "inf" or an overflowing number fails the finite test.
  return end != text && std::isfinite(value);
}

// Appends the point of a point line; false with the reason when it has none, and with no reason
// for a blank line.
bool pointOfLine(const CString& line, AcGePoint3dArray& points, CString& reason) {
  // Trim changes the string in place, so the blank test works on a copy.
  CString blank(line);
  if (blank.Trim().IsEmpty()) return false;
  CStringArray fields;
  M_GetFromReadLine(line, L',', fields);
  const int* at = fields.GetSize() == 5 ? kNumberedFields : fields.GetSize() == 3 ? kPlainFields
                                                                                 : nullptr;
  if (!at) {
    reason.Format(L"%d fields where a point has x,y,z or number,code,x,y,z", int(fields.GetSize()));
    return false;
  }
  // All three coordinates are read before the append, so a line with one bad field adds nothing.
  double xyz[3];
  for (int k = 0; k < 3; ++k)
    if (!startingNumber(fields[at[k]], xyz[k])) {
      reason.Format(L"field %d \"%s\" is no number", at[k] + 1, fields[at[k]].GetString());
      return false;
    }
  points.append(AcGePoint3d(xyz[0], xyz[1], xyz[2]));
  return true;
}

}  // namespace

int ReadTextLines(const CString& path, std::vector<CString>& lines, CString* why) {
  lines.clear();
  std::string bytes;
  CString reason;
  if (!readFileBytes(path, bytes, reason)) {
    if (why) *why = reason;
    return 0;
  }
  std::string line;
  for (char byte : bytes) {
    if (byte == '\n') {
      lines.push_back(csvLineOf(line));
      // Splitting works on bytes before conversion. Bytes beyond the limit are dropped until the
      // next line feed, so the rest of a long line never becomes a line of its own.
      line.clear();
    } else if (line.size() < kLineBytes) {
      line += byte;
    }
  }
  lines.push_back(csvLineOf(line));
  // A file "a" followed by a line feed gives "a" and an empty line and returns 1; without the line
  // feed there is one line and the result is 0, with why left unset.
  return lines.size() >= 2 ? 1 : 0;
}

int ReadLsdCsv(const CString& path, AcGePoint3dArray& points, CString* why,
               LsdUnreadLines* unread) {
  std::vector<CString> lines;
  if (!ReadTextLines(path, lines, why)) return 0;
  int appended = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    CString reason;
    if (pointOfLine(lines[i], points, reason)) {
      appended = 1;
      continue;
    }
    // An empty reason marks a blank line, which is skipped without being counted.
    if (reason.IsEmpty() || !unread) continue;
    if (unread->count++ == 0) unread->first.Format(L"line %d: %s", int(i + 1), reason.GetString());
  }
  return appended;
}

int ReadLsdCsvTold(const CString& path, AcGePoint3dArray& points) {
  CString why;
  LsdUnreadLines unread;
  // A file that cannot be opened leaves the unread count at 0, so the reason set by the read
  // survives the replacements below.
  const int read = ReadLsdCsv(path, points, &why, &unread);
  if (unread.count > 0)
    why.Format(L"%d line%s not read (the first, %s)", unread.count,
               unread.count == 1 ? L"" : L"s", unread.first.GetString());
  else if (!read && why.IsEmpty())
    why = L"no point line: a point is a line of x,y,z or number,code,x,y,z";
  if (!read)
    M_ReportFailure(L"", M_FileReason(path, why));
  else if (unread.count > 0)
    M_TellReason(M_FileReason(path, why));
  return read;
}

std::vector<CString> formatLsdLines(const AcGePoint3dArray& points) {
  std::vector<CString> lines;
  lines.reserve(points.length());
  for (int i = 0; i < points.length(); ++i) {
    CString line;
    // The empty second field holds the place of the code, giving the five-field form that
    // ReadLsdCsv accepts. A first point (1.5, 2, 3) is written "0,,1.5000,2.0000,3.0000".
    line.Format(L"%d,,%.4f,%.4f,%.4f", i, points[i].x, points[i].y, points[i].z);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace text
