#include "text/terrain/common/lsd_csv.h"

#include <string>

#include "host/win/arrays.h"
#include "plandb/helpers/utilities.h"
#include "text/common/text_files.h"
#include "text/terrain/common/elevation_point.h"

namespace text {
namespace {

constexpr std::size_t kLineBytes = 254;

CString csvLineOf(const std::string& bytes) {
  std::wstring line = fromSystemBytes(bytes);
  if (!line.empty() && line.back() == L'\r') line.pop_back();
  return CString(line.c_str());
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
      line.clear();
    } else if (line.size() < kLineBytes) {
      line += byte;
    }
  }
  lines.push_back(csvLineOf(line));
  return lines.size() >= 2 ? 1 : 0;
}

int ReadLsdCsv(const CString& path, AcGePoint3dArray& points, CString* why) {
  std::vector<CString> lines;
  if (!ReadTextLines(path, lines, why)) return 0;
  int appended = 0;
  for (const CString& line : lines) {
    CStringArray fields;
    M_GetFromReadLine(line, L',', fields);
    if (fields.GetSize() != 5) continue;
    points.append(AcGePoint3d(leadingNumber(fields[2].GetString()),
                              leadingNumber(fields[3].GetString()),
                              leadingNumber(fields[4].GetString())));
    appended = 1;
  }
  return appended;
}

std::vector<CString> formatLsdLines(const AcGePoint3dArray& points) {
  std::vector<CString> lines;
  lines.reserve(points.length());
  for (int i = 0; i < points.length(); ++i) {
    CString line;
    line.Format(L"%d,,%.4f,%.4f,%.4f", i, points[i].x, points[i].y, points[i].z);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace text
