#include "text/tools/drawing_aids/coordinate_file.h"

#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"

namespace text {
namespace {

constexpr char kLineFeed = 10;

double numberOf(const std::wstring& field) { return std::wcstod(field.c_str(), nullptr); }

// A field of the system code page; empty when its bytes are no GBK text.
std::wstring gbkToWide(const std::string& field) {
  std::wstring wide;
  if (!codePageToWide(CodePage::kGbk, field, wide)) wide.clear();
  return wide;
}

}  // namespace

void SplitFields(const char* bytes, size_t length, char separator,
                 std::vector<std::string>& fields) {
  std::string field;
  for (size_t i = 0; i < length; ++i) {
    const char byte = bytes[i];
    if (byte == separator) {
      fields.push_back(field);
      field.clear();
    } else if (byte == kLineFeed) {
      if (!field.empty()) fields.push_back(field);
      field.clear();
      fields.push_back(kLineEnd);
    } else if (static_cast<unsigned char>(byte) >= 32) {
      field += byte;
    }
  }
  if (!field.empty()) fields.push_back(field);
}

std::vector<AcGePoint2dArray> pointListsOf(const std::vector<std::string>& fields) {
  std::vector<AcGePoint2dArray> lists(1);
  std::vector<std::string> line;
  auto endLine = [&] {
    if (line.size() >= 3) {
      const std::wstring x = gbkToWide(line[1]);
      acutPrintf(L"\n%s", x.c_str());
      lists.back().append(AcGePoint2d(numberOf(x), numberOf(gbkToWide(line[2]))));
    } else if (line.empty() && !lists.back().isEmpty()) {
      lists.emplace_back();
    }
    line.clear();
  };
  for (const std::string& field : fields) {
    if (field == kLineEnd)
      endLine();
    else
      line.push_back(field);
  }
  if (!line.empty()) endLine();
  if (lists.back().isEmpty()) lists.pop_back();
  return lists;
}

void DrawPointList(const AcGePoint2dArray& points) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i) {
    acutPrintf(L"\n%.3f,%.3f", points[i].x, points[i].y);
    polyline->addVertexAt(i, points[i]);
  }
  if (M_Append(polyline.get())) polyline.release()->close();
}

bool drawCoordinateFile(const CString& path) {
  std::ifstream in(nativePath(path.GetString()), std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) return false;
  std::vector<std::string> fields;
  SplitFields(bytes.data(), bytes.size(), ',', fields);
  for (const AcGePoint2dArray& points : pointListsOf(fields)) DrawPointList(points);
  return true;
}

}  // namespace text
