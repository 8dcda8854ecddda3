// Scripts that meet a failing module command: cadhost prints the system's message, then the file
// and why, and stops the script with a non-zero exit; a cancelled command is no failure.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"

namespace {

struct HostRun {
  int status = -1;
  std::string output;
};

// An empty installation folder, named by a registry of its own in it.
class Installation {
 public:
  Installation() {
    const std::string text =
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n\"pxadir\"=\"" +
        folder() + "\"\n";
    EXPECT_TRUE(writeFileAtomically(path(L"registry.reg"), text));
  }
  std::string folder() const { return nativePath(folder_.path()); }
  CString path(const wchar_t* name) const { return joinPath(folder_.path(), name); }

 private:
  TemporaryFolder folder_{L"pxa-failing-scripts"};
};

// Runs cadhost with the enabler and the module on the script, in the installation folder, which
// is also its home: relative file names land there.
HostRun runScript(const Installation& installation, const std::string& script) {
  const std::string folder = installation.folder();
  EXPECT_TRUE(writeFileAtomically(installation.path(L"failing.scr"), script));
  const std::string command = "cd '" + folder + "' && HOME='" + folder + "' XDG_CONFIG_HOME='" +
                              folder + "/config' PXA_REGISTRY='" + folder +
                              "/registry.reg' PXA_DIST='" + folder +
                              "' TMPDIR=/tmp " PXA_BINARY_DIR
                              "/bin/cadhost -l plandb -l rgix -s failing.scr 2>&1 </dev/null";
  HostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Each script ends with a command that must not run once the one before it failed.
constexpr const char* kAfter = "REGEN\n";

TEST(FailingScripts, StopWithTheMessageAndTheReasonOfTheFailure) {
  struct Case {
    const char* what;
    std::string script;
    std::string message;  // the system's, or "" when it has none
    std::string reason;   // "@" stands for the installation folder
  };
  const std::string circle = "CIRCLE\n0,0\n10\n";
  const Case cases[] = {
      {"a folder that is not there", circle + "plinearea\n1\nall\n\nno/areas.xlsx\n", "\n输出失败!",
       "no/areas.xlsx: the file cannot be written (No such file or directory)"},
      {"a read-only workbook", circle + "plinearea\n1\nall\n\nkept.xlsx\nY\n", "\n输出失败!",
       "kept.xlsx: the file cannot be written (the file is read-only)"},
      {"a missing template", "BalanceTableOut\n2\n0\nbalance.xlsx\n\n", "\n输出失败!",
       "@/data/Code2011/用地平衡表1.xlt: 找不到模板"},
      {"a missing report template", "outrgixf\n", "没有找到\"@/data/Code2011/指标总表.dot\"文件!",
       ""},
      {"a missing code table", "aaa1\n", "",
       "@/data/Code2011/LandCode.dat: 无法读取用地代码表 (No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Installation installation;
    const std::string folder = installation.folder();
    ASSERT_TRUE(writeFileAtomically(installation.path(L"kept.xlsx"), "old"));
    ASSERT_EQ(::chmod((folder + "/kept.xlsx").c_str(), 0444), 0);
    const HostRun run = runScript(installation, "FILEDIA\n0\n" + c.script + kAfter);
    EXPECT_NE(run.status, 0) << run.output;
    std::string said = c.message + (c.reason.empty() ? "" : "\n" + c.reason);
    for (size_t at; (at = said.find('@')) != std::string::npos;) said.replace(at, 1, folder);
    EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    EXPECT_NE(run.output.find("Script stopped at"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Command: REGEN"), std::string::npos) << run.output;
  }
}

TEST(FailingScripts, ACancelledCommandIsNoFailure) {
  const Installation installation;
  const HostRun run = runScript(
      installation, "FILEDIA\n0\nBalanceTableOut\n2\n0\n*cancel*\n" + std::string(kAfter));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Command: REGEN"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("失败"), std::string::npos) << run.output;
}

}  // namespace
