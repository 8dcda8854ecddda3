/*
 * Turns a file's size, time and attributes into the fixed texts of the browser's list, and
 * compares such texts again when a column is sorted.
 */
#include "object/tools/file_browser/file_rows.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/base/paths.h"

namespace object::file_browser {

unsigned fileAttributesOf(const CString& path) {
  unsigned attributes = kArchive;
  struct stat status {};
  // A file whose status cannot be read is not marked read-only.
  if (::stat(nativePath(path).c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0)
    attributes |= kReadOnly;
  const CString name = fileNameOf(path);
  if (!name.IsEmpty() && name[0] == L'.') attributes |= kHidden;
  return attributes;
}

CString sizeText(std::uintmax_t size) {
  const std::wstring digits = std::to_wstring(size);
  std::wstring text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // With 1234567 a comma goes in before index 1, where 6 digits remain, and before index 4,
    // where 3 remain: 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += L',';
    text += digits[i];
  }
  return CString(text.c_str());
}

CString timeText(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  CString text;
  text.Format(L"%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour, local.tm_min);
  return text;
}

CString attributeLetters(unsigned attributes) {
  static constexpr wchar_t kLetters[] = L"COTNSRHA";
  CString text;
  // Bit i goes with letter i, so read-only and archive, bits 5 and 7, give ".....R.A".
  for (int i = 0; i < 8; ++i) text += (attributes & (1u << i)) ? kLetters[i] : L'.';
  return text;
}

namespace {

// Without the zeros "1,000" would sort before "999", as texts compare from the left.
CString padded(const CString& text) {
  CString out = text;
  while (out.GetLength() < 15) out.Insert(0, L'0');
  return out;
}

}  // namespace

int compareColumnTexts(int column, const CString& a, const CString& b, bool ascending) {
  const int order = column == kSizeColumn ? padded(a).CompareNoCase(padded(b)) : a.CompareNoCase(b);
  return ascending ? order : -order;
}

}  // namespace object::file_browser
