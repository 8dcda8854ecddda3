// The host lists the enabler's classes in registration order while it is loaded, none after.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include <unistd.h>

#include "host/base/codepage.h"
#include "plandb/helpers/class_table.h"

namespace {

// Writes the script to a file, runs the host on it and returns stdout and stderr as one string.
// The process id in the file name keeps test processes that run at the same time apart. An empty
// string comes back if the script file cannot be opened or the pipe cannot be made, so the
// caller's searches then fail.
std::string runHost(const std::string& script) {
  const std::string path =
      std::string(PXA_BINARY_DIR) + "/class_listing_" + std::to_string(::getpid()) + ".scr";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  std::fwrite(script.data(), 1, script.size(), f);
  std::fclose(f);
  // A registry of its own, as no run may write into the user's settings.
  const std::string registry = path + ".reg";
  // With input taken from /dev/null, a host that reads past the end of the script meets end of
  // file instead of waiting at a terminal.
  const std::string command = "PXA_REGISTRY=" + registry + " " + std::string(PXA_BINARY_DIR) +
                              "/bin/cadhost -s " + path + " 2>&1 </dev/null";
  std::string output;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
    pclose(p);
  }
  std::remove(path.c_str());
  std::remove(registry.c_str());
  return output;
}

TEST(ClassListing, LoadedEnablerListsItsPresentRowsInOrderAndUnloadedNone) {
  std::string rows;
  for (const plandb::ClassRow& row : plandb::classTable())
    if (row.present())
      rows += "\n  " + wideToUtf8(row.name) + "  " + wideToUtf8(row.dxfName) + "  " +
              wideToUtf8(row.appName) + "  " + std::to_string(row.proxyFlags);
  const std::string output =
      runHost("APPLOAD\nplandb\nARX\nClasses\nARX\nUnload\nplandb.so\nARX\nClasses\n");
  // The prompt right after the last row closes the list, so an extra, missing or reordered class
  // breaks the match.
  EXPECT_NE(output.find("Registered classes:" + rows + "\nCommand:"), std::string::npos) << output;
  EXPECT_NE(output.find("Registered classes:\nCommand:"), std::string::npos) << output;
}

}  // namespace
