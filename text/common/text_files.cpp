/*
 * Converts between lines of text and the bytes of a file. Reading goes from readFileBytes to
 * linesOfBytes, which picks the decoder by the first two bytes; writing encodes the lines with
 * toSystemBytes before it opens the file. Each conversion is first tried on the whole text and
 * redone piece by piece only if that fails, so that a bad character does not cost the rest.
 */
#include "text/common/text_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace text {

std::wstring fromSystemBytes(std::string_view bytes) {
  std::wstring out;
  if (codePageToWide(CodePage::kGbk, bytes, out)) return out;
  out.clear();
  for (size_t i = 0; i < bytes.size();) {
    // A byte from 0x80 up takes its follower along as a pair, and a failed pair gives one U+FFFD.
    // As the last byte it stands alone, so "\x81" also gives one.
    const size_t length = (unsigned char)bytes[i] >= 0x80 && i + 1 < bytes.size() ? 2 : 1;
    std::wstring piece;
    out += codePageToWide(CodePage::kGbk, bytes.substr(i, length), piece) ? piece : L"\uFFFD";
    i += length;
  }
  return out;
}

namespace {

std::wstring utf16leToWide(std::string_view bytes) {
  std::u16string units;
  // The low byte comes first: 53 90 gives 0x9053. An odd last byte is left out.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    units.push_back(char16_t((unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8)));
  std::wstring out;
  if (utf16ToWide(units, out)) return out;
  out.clear();
  for (char16_t unit : units) out += (unit >= 0xD800 && unit < 0xE000) ? L'\uFFFD' : wchar_t(unit);
  return out;
}

// Call it directly after the failed operation, before another call can change errno.
CString reasonOfErrno() { return CString(utf8ToWideLenient(std::strerror(errno)).c_str()); }

}  // namespace

std::string toSystemBytes(const CString& text) {
  std::string out;
  if (wideToCodePage(CodePage::kGbk, text.GetString(), out)) return out;
  out.clear();
  for (int i = 0; i < text.GetLength(); ++i) {
    std::string piece;
    const wchar_t character = text[i];
    out += wideToCodePage(CodePage::kGbk, std::wstring_view(&character, 1), piece) ? piece : "?";
  }
  return out;
}

std::vector<CString> linesOfBytes(const std::string& bytes) {
  const bool utf16 = bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF &&
                     (unsigned char)bytes[1] == 0xFE;
  const std::wstring all = utf16 ? utf16leToWide(std::string_view(bytes).substr(2))
                                 : fromSystemBytes(bytes);
  std::vector<CString> lines;
  std::wstring line;
  for (wchar_t c : all) {
    if (c == L'\n') {
      lines.push_back(line.c_str());
      line.clear();
    } else if (c != L'\r') {
      line += c;
    }
  }
  // Text after the last LF still counts as a line, while a closing LF leaves nothing here to add:
  // "A1\n" gives one line.
  if (!line.empty()) lines.push_back(line.c_str());
  return lines;
}

bool readFileBytes(const CString& path, std::string& bytes, CString& why) {
  std::ifstream in(nativePath(path.GetString()), std::ios::binary);
  if (!in) {
    why = reasonOfErrno();
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    why = reasonOfErrno();
    return false;
  }
  return true;
}

bool readTextLines(const CString& path, std::vector<CString>& lines, CString& why) {
  std::string bytes;
  // On failure the caller's lines stay as they were.
  if (!readFileBytes(path, bytes, why)) return false;
  lines = linesOfBytes(bytes);
  return true;
}

bool writeTextLines(const CString& path, const std::vector<CString>& lines, CString& why) {
  std::string bytes;
  for (const CString& line : lines) bytes += toSystemBytes(line) + "\r\n";
  std::ofstream out(nativePath(path.GetString()), std::ios::binary | std::ios::trunc);
  // The flush belongs to the test, because an error in writing buffered bytes would otherwise
  // surface only when the stream closes, where nobody sees it.
  if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) {
    why = reasonOfErrno();
    return false;
  }
  return true;
}

}  // namespace text
