/*
 * Finds or makes the user's private folder and creates files in it. pxaMakeUserTempFile first asks
 * pxaUserTempFolder, which picks the path and has ownPrivateFolder check it on each call; a
 * failure travels back as an empty path, with its reason in why.
 */
#include "host/base/user_temp.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

CString wide(const std::string& text) { return CString(utf8ToWideLenient(text).c_str()); }

// Returns false so that a check can report and leave in one statement; a null why drops the text.
bool fail(CString* why, const std::string& folder, const char* reason) {
  if (why) *why = wide(folder + ": " + reason);
  return false;
}

// The folder exists as the user's own, not a link, closed to others; made when missing.
bool ownPrivateFolder(const std::string& folder, CString* why) {
  // An existing entry is no error yet, as the checks below decide whether it will do.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return fail(why, folder, std::strerror(errno));
  struct stat info {};
  // lstat keeps a link visible; stat would follow it and the link check could not fire.
  if (::lstat(folder.c_str(), &info) != 0) return fail(why, folder, std::strerror(errno));
  if (S_ISLNK(info.st_mode)) return fail(why, folder, "is a link");
  if (!S_ISDIR(info.st_mode)) return fail(why, folder, "is not a folder");
  if (info.st_uid != ::getuid()) return fail(why, folder, "belongs to another user");
  // The mask holds the group's and others' bits: 0755 leaves 055 and is refused, 0700 leaves 0.
  if ((info.st_mode & 077) != 0) return fail(why, folder, "is open to other users");
  return true;
}

}  // namespace

CString pxaUserTempFolder(CString* why) {
  std::string folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime)
    folder = std::string(runtime) + "/pxa6";
  else
    folder = nativePath(temporaryFolder()) + "/pxa6-" + std::to_string(::getuid());
  return ownPrivateFolder(folder, why) ? wide(folder) : CString();
}

CString pxaMakeUserTempFile(const wchar_t* prefix, CString* why) {
  const CString folder = pxaUserTempFolder(why);
  if (folder.IsEmpty()) return {};
  std::string pattern = nativePath(folder) + "/" + wideToUtf8(prefix) + "XXXXXX";
  // mkstemp writes the chosen letters over the six X in place, so pattern then holds the real
  // path.
  const int handle = ::mkstemp(pattern.data());  // mode 0600
  if (handle < 0) return fail(why, pattern, std::strerror(errno)), CString();
  ::close(handle);
  return wide(pattern);
}
