// The parameter bundle: the tag "PXAPARM 5.000", an int32 count N, then N entries of a path
// below the installation (a framework string, "data\..." or "lib\..."), an int32 size and that
// many bytes. The reader checks every count against the bytes left.
#pragma once

#include <functional>

#include "host/base/archive.h"
#include "host/base/cstring.h"

namespace text {

inline constexpr const wchar_t* kBundleTag = L"PXAPARM 5.000";

// A path an entry may restore: below "data\" or "lib\", with no ".." part, no drive, no leading
// separator and no NUL character.
bool isSafeBundlePath(const CString& path);
// Why the path is refused ("" when it is safe).
CString bundlePathRefusal(const CString& path);

// Reads a bundle entry by entry. Each step either hands over the contents' size (the caller then
// takes exactly that many bytes with readContents, or skips them) or ends: at the last entry, or
// at damage (a string, number or contents cut short, a negative size).
class BundleReader {
 public:
  explicit BundleReader(CArchive& archive) : archive_(archive) {}
  // The tag and N; false when the tag is not the bundle's (case ignored) or the header is cut.
  bool readHeader(int& declared);
  // The next entry's path and size; false after the last one or at damage.
  bool nextEntry(CString& path, int& size);
  // The entry's bytes, handed to the sink in pieces; false when they are cut short (or the sink
  // refuses them).
  bool readContents(int size, const std::function<bool(const BYTE*, UINT)>& sink);
  bool damaged() const { return cut_ || !archive_.ok(); }

 private:
  CArchive& archive_;
  bool cut_ = false;
  int left_ = 0;
};

}  // namespace text
