// The user's parameter files packed into one bundle and restored from it: every file below the
// installation's "data\" and "lib\" folders. Both print their results on the command line.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace text {

// The files below "data\" then "lib\" of the installation folder (with its trailing separator),
// depth first, as backslash-separated paths below it. Links to folders are not followed.
std::vector<CString> listParameterFiles(const CString& installation);

// Writes the listed files into the bundle: an empty or unreadable file becomes a size-0 entry
// with "\n不能打开文件：%s". Prints "\n共计保存了%d个参数文件！". False, with nothing printed, when
// the bundle cannot be written.
bool saveParameterBundle(const CString& installation, const std::vector<CString>& files,
                         const CString& bundle);

// What a restore came to: the files written, and the entries the bundle declares.
struct BundleRestore {
  int restored = 0;
  int declared = 0;
};

// Restores the bundle's files over the installation: each file written under a temporary name
// first, then the old one kept as NAME.bak and the new one put in its place. An entry whose path
// would lead outside "data\" or "lib\" is skipped; the restore stops at the first file that
// cannot be written and at damage. Prints "\n已更新了%d(%d)个文件！" (after "\n版本号不对！" for
// a wrong tag).
BundleRestore restoreParameterBundle(const CString& installation, const CString& bundle);

}  // namespace text
