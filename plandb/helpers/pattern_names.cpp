/*
 * Finds the host's hatch pattern file, reads it whole as raw bytes and walks them once, with a
 * flag for being inside a name, to collect the names it declares.
 */
#include "plandb/helpers/pattern_names.h"

#include <fstream>
#include <iterator>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/ed/findfile.h"
#include "host/rx/resbuf.h"

namespace plandb {
namespace {

constexpr size_t kMaxNameBytes = 255;

}  // namespace

std::vector<CString> patternNamesIn(std::string_view bytes) {
  std::vector<CString> names;
  std::string name;
  bool inName = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (inName) {
      // Raw bytes can be compared before decoding, since no GBK trail byte is below 0x40. In
      // "*ANSI31, Iron" the comma ends the name ANSI31.
      if (b == ',' || b <= 0x20) {
        std::wstring wide;
        codePageToWide(CodePage::kGbk, name, wide);
        names.push_back(CString(wide.c_str()));
        inName = false;
      } else if (b != '*' && name.size() < kMaxNameBytes) {
        name.push_back(char(b));
      }
    } else if (b == '*' && (i == 0 || static_cast<unsigned char>(bytes[i - 1]) < 0x20)) {
      inName = true;
      name.clear();
    }
  }
  return names;
}

int ReadAcadPatNames(std::vector<CString>& names) {
  // Cleared first, so a file that is not found or does not open returns 0 with an empty list.
  names.clear();
  wchar_t found[1024] = {};
  if (acedFindFile(L"acad.pat", found) != RTNORM) return 0;
  std::ifstream in(nativePath(found), std::ios::binary);
  if (!in) return 0;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  names = patternNamesIn(bytes);
  return names.empty() ? 0 : 1;
}

}  // namespace plandb
