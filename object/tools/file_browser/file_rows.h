// The texts of the browser's list: sizes with thousands commas, times, attribute letters, and
// the comparison its column sort uses.
#pragma once

#include <cstdint>
#include <ctime>

#include "host/base/cstring.h"

namespace object::file_browser {

// The attributes the list shows, one letter each in this order: C compressed, O offline,
// T temporary, N normal, S system, R read-only, H hidden, A archive.
enum FileAttribute : unsigned {
  kCompressed = 1u << 0,
  kOffline = 1u << 1,
  kTemporary = 1u << 2,
  kNormal = 1u << 3,
  kSystem = 1u << 4,
  kReadOnly = 1u << 5,
  kHidden = 1u << 6,
  kArchive = 1u << 7,
};

// The attributes of a file on this system: read-only when its owner may not write it, hidden
// when its name begins with "."; every file is archived (no backup program clears the mark
// here), and normal only when it has none of the others.
unsigned fileAttributesOf(const CString& path);

// "1,234,567": the whole size with a "," before every group of three digits from the right.
CString sizeText(std::uintmax_t size);
// The local time, "%04d-%02d-%02d %02d:%02d".
CString timeText(std::time_t time);
// Eight characters: each attribute's letter when set, "." when not.
CString attributeLetters(unsigned attributes);

enum Column : int { kNameColumn, kSizeColumn, kTimeColumn, kAttributeColumn, kColumnCount };
// Compares two texts of a column without regard to case, sizes padded on the left with "0" to
// 15 characters so that they compare by value; below 0, 0 or above 0. Ascending unless told.
int compareColumnTexts(int column, const CString& a, const CString& b, bool ascending);

}  // namespace object::file_browser
