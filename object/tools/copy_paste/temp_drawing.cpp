/*
 * Supplies the path of the temporary drawing and time-stamp names for pasted blocks. The file name
 * is fixed, so a copy and a later paste find the same file; fileTimeNow delivers the number that
 * pasteBlockName spells out.
 */
#include "object/tools/copy_paste/temp_drawing.h"

#include <chrono>

#include "host/base/user_temp.h"

namespace object {
namespace {

// 100-nanosecond steps from 1601-01-01 to 1970-01-01.
constexpr std::uint64_t kUnixEpochAsFileTime = 116444736000000000ULL;

}  // namespace

int M_GetTmpDwgPath(CString& path, CString* why) {
  CString folder = pxaUserTempFolder(why);
  // Without a folder the caller's path keeps its old value.
  if (folder.IsEmpty()) return 0;
  if (folder.Right(1) != L"/") folder += L"/";
  path = folder + L"PXA_TMP.DWG";
  return 1;
}

std::uint64_t fileTimeNow() {
  using namespace std::chrono;
  const auto since1970 = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
      system_clock::now().time_since_epoch());
  return kUnixEpochAsFileTime + static_cast<std::uint64_t>(since1970.count());
}

CString pasteBlockName(std::uint64_t fileTime) {
  CString name;
  // No padding: 0x0000000100000001 gives "1" and "1", joined to "11".
  name.Format(L"%X%X", static_cast<unsigned>(fileTime >> 32),
              static_cast<unsigned>(fileTime & 0xFFFFFFFFu));
  return name;
}

}  // namespace object
