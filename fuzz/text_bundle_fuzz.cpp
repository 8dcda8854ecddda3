// Fuzzes the reader of the text module's parameter bundle: whatever the bytes, the entries it
// hands over fit in what is left of the bundle, their paths are judged, and a damaged bundle is
// told as damaged rather than read past its end.
#include <cstdint>
#include <vector>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "text/tools/parameter_bundle/bundle_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemFile file(std::vector<BYTE>(data, data + size));
  CArchive ar(&file, CArchive::load);
  text::BundleReader reader(ar);
  int declared = 0;
  if (!reader.readHeader(declared)) return 0;
  CString path;
  int entrySize = 0;
  ULONGLONG taken = 0;
  while (reader.nextEntry(path, entrySize)) {
    text::isSafeBundlePath(path);
    if (!reader.readContents(entrySize, [&](const BYTE*, UINT count) {
          taken += count;
          return true;
        }))
      break;
  }
  if (taken > size) __builtin_trap();
  return 0;
}
