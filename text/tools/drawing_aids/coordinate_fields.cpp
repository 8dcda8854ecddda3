/*
 * Turns the bytes of a coordinate file into fields, and the fields into one point list per
 * polyline. The two steps are joined by a flat list in which kLineEnd marks the ends of lines, so
 * pointListsOf depends on the marks that SplitFields adds.
 */
#include "text/tools/drawing_aids/coordinate_fields.h"

#include <cwchar>

#include "host/base/codepage.h"
#include "host/rx/print.h"

namespace text {
namespace {

constexpr char kLineFeed = 10;

// Reads the number at the start of the field; text without one gives 0.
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
      // The cast keeps bytes from 128 up, which GBK text needs and a signed char would make
      // negative. Carriage returns and tabs fall below 32 and are dropped.
      field += byte;
    }
  }
  if (!field.empty()) fields.push_back(field);
}

std::vector<AcGePoint2dArray> pointListsOf(const std::vector<std::string>& fields) {
  // Starts with one empty list so that back() is valid from the first line on.
  std::vector<AcGePoint2dArray> lists(1);
  std::vector<std::string> line;
  auto endLine = [&] {
    if (line.size() >= 3) {
      const std::wstring x = gbkToWide(line[1]);
      acutPrintf(L"\n%s", x.c_str());
      lists.back().append(AcGePoint2d(numberOf(x), numberOf(gbkToWide(line[2]))));
    } else if (line.empty() && !lists.back().isEmpty()) {
      // Reached only when the current list has points, so several empty lines in a row start just
      // one new list.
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
  // The last line may lack a line feed and is finished here.
  if (!line.empty()) endLine();
  // Drops the list opened by an empty line that no point followed.
  if (lists.back().isEmpty()) lists.pop_back();
  return lists;
}

}  // namespace text
