/*
 * Makes the folder if it can, then inspects whatever stands at the path, so a folder left from an
 * earlier run passes the same tests as a new one.
 */
#include "rgix/sheets/block_edit/private_folder.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace rgix {

int M_GetPrivateTempFolder(CString& folder, CString& why) {
  CString name;
  name.Format(L"pxa-%u", static_cast<unsigned>(::geteuid()));
  const CString path = joinPath(temporaryFolder(), name);
  const std::string native = nativePath(path);
  if (::mkdir(native.c_str(), 0700) != 0 && errno != EEXIST) {
    why.Format(L"%s: %s", path.GetString(), utf8ToWideLenient(std::strerror(errno)).c_str());
    return 0;
  }
  struct stat st {};
  // lstat looks at the link itself, where stat would describe its target.
  if (::lstat(native.c_str(), &st) != 0) {
    why.Format(L"%s: %s", path.GetString(), utf8ToWideLenient(std::strerror(errno)).c_str());
    return 0;
  }
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
    why.Format(L"%s 不是文件夹", path.GetString());
    return 0;
  }
  // Any group or other permission bit refuses the folder: 0755 leaves 055, while 0700 leaves 0.
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    why.Format(L"%s 不属于当前用户独有", path.GetString());
    return 0;
  }
  folder = path;
  return 1;
}

}  // namespace rgix
