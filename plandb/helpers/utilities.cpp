/*
 * Provides text digests and code-page conversion, and sorts, searches and splits lists. M_GetMD5
 * hashes the bytes that M_T2A produces, so the digest depends on the GBK form of the text.
 * M_QuickSearch needs the ascending order that M_QuickSort leaves. The functions keep no state
 * between calls.
 */
#include "plandb/helpers/utilities.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>

#include "host/base/codepage.h"
#include "plandb/helpers/md5.h"

CString M_GetMD5(CString text, int length) {
  char buffer[260];
  M_T2A(text, buffer, sizeof buffer);  // a text that does not fit leaves the buffer empty
  const std::string hex = plandb::md5Hex(buffer, std::strlen(buffer));
  // The short form is digits 9 to 24 of the full digest; a length other than 16 gives all 32.
  return CString(hex.c_str()).Mid(length == 16 ? 8 : 0, length == 16 ? 16 : 32);
}

int M_T2A(CString text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Emptied first, so that the failures below leave a terminated string.
  buffer[0] = 0;
  std::string bytes;
  if (!wideToCodePage(CodePage::kGbk, text.str(), bytes)) return 0;
  // Counts bytes, not characters: a buffer of 4 takes one two-byte character, one ASCII letter and
  // the terminator.
  if (bytes.size() + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
  return size;
}

namespace {

// Partitions around the middle element.
void quickSort(AcGeIntArray& list, int lo, int hi) {
  const int pivot = list[(lo + hi) / 2];
  int i = lo, j = hi;
  while (i <= j) {
    while (list[i] < pivot && i < hi) ++i;
    while (list[j] > pivot && j > lo) --j;
    if (i <= j) {
      // Elements equal to the pivot are swapped too, and both indexes then move, which guarantees
      // that the loop ends. For 3, 1, 2 the pivot is 1; swapping gives 1, 3, 2 with i = 1 and j =
      // 0, so only the right part is sorted further.
      list.swap(i, j);
      ++i;
      --j;
    }
  }
  if (lo < j) quickSort(list, lo, j);
  if (i < hi) quickSort(list, i, hi);
}

}  // namespace

void M_QuickSort(AcGeIntArray& list) {
  // An empty list would give hi = -1 and a middle index of 0, which does not exist.
  if (!list.isEmpty()) quickSort(list, 0, list.length() - 1);
}

int M_QuickSearch(AcGeIntArray list, int key) {
  if (list.isEmpty()) return -1;
  // Makes a key repeated at the start answer 0: in 5, 5, 7 the loop would probe index 1 first.
  // Elsewhere any one of several equal entries may be returned.
  if (list[0] == key) return 0;
  int lo = 0, hi = list.length() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (list[mid] == key) return mid;
    if (key < list[mid])
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return -1;
}

int M_HasValu(const CStringArray& list, CString value, int& index) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i].CompareNoCase(value) == 0) {
      index = i;
      return 1;
    }
  return 0;
}

int M_HasValu(const CStringArray& list, CString value) {
  int index;
  return M_HasValu(list, value, index);
}

namespace {

// The user's text order: letters compare without case first, and then lower case comes first.
int compareInTextOrder(const CString& a, const CString& b) {
  const int n = std::min(a.GetLength(), b.GetLength());
  for (int i = 0; i < n; ++i) {
    const wint_t x = std::towlower(a[i]), y = std::towlower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.GetLength() != b.GetLength()) return a.GetLength() < b.GetLength() ? -1 : 1;
  // Here the texts differ in case at most, so the first difference decides: "ab" comes before
  // "AB", and both before "abc".
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return std::iswlower(a[i]) ? -1 : 1;
  return 0;
}

}  // namespace

void M_SortArray(CStringArray& list) {
  for (int i = 0; i < list.GetSize(); ++i) {
    int smallest = i;
    for (int j = i + 1; j < list.GetSize(); ++j)
      if (compareInTextOrder(list[j], list[smallest]) < 0) smallest = j;
    if (smallest != i) std::swap(list[i], list[smallest]);
  }
}

int M_GetFromReadLine(CString line, wchar_t separator, CStringArray& fields) {
  fields.RemoveAll();
  CString field;
  for (int i = 0; i < line.GetLength(); ++i) {
    if (line[i] == separator) {
      fields.Add(field);
      field.Empty();
    } else {
      field += line[i];
    }
  }
  // The last field has no separator after it. "a,,b" gives "a", "" and "b"; an empty line gives
  // one empty field and the answer 0.
  fields.Add(field);
  return fields.GetSize() > 1 ? 1 : 0;
}
