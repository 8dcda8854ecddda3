// Scripts that meet a failing pipeline command: cadhost prints the module's message, then the
// file and why, and stops the script with a non-zero exit.
#include <gtest/gtest.h>
#include <string>

#include "host/app/tests/cadhost_run.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"

namespace {

// An installation folder of the system folder's linetype file alone (or none), named by a
// registry of its own in it.
class Installation {
 public:
  explicit Installation(const char* linetypes) {
    if (linetypes) {
      makeFolders(path(L"sys64/cad2012"));
      EXPECT_TRUE(writeFileAtomically(path(L"sys64/cad2012/acadiso.lin"), linetypes));
    }
    EXPECT_TRUE(writeFileAtomically(
        path(L"registry.reg"), "Windows Registry Editor Version 5.00\n\n"
                               "[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n\"pxadir\"=\"" +
                                   folder() + "\"\n"));
  }
  std::string folder() const { return nativePath(folder_.path()); }
  CString path(const wchar_t* name) const { return joinPath(folder_.path(), name); }

  // cadhost with the enabler and the module on the script, in the folder, which is its home.
  HostRun run(const std::string& script) const {
    EXPECT_TRUE(writeFileAtomically(path(L"failing.scr"), script));
    const std::string f = folder();
    return runShell("cd '" + f + "' && HOME='" + f + "' XDG_CONFIG_HOME='" + f +
                    "/config' PXA_REGISTRY='" + f + "/registry.reg' PXA_DIST='" + f +
                    "' TMPDIR=/tmp " PXA_BINARY_DIR
                    "/bin/cadhost -l plandb -l pipeline -s failing.scr");
  }

 private:
  TemporaryFolder folder_{L"pxa-failing-pipeline"};
};

// Each script ends with a command that must not run once the drawing command failed.
constexpr const char* kAfter = "REGEN\n";
constexpr const char* kTraced = "1\n0,0\n50,0\n\n";

// A drawing command whose system linetype cannot be had draws nothing and says why: the file
// and the reason, or the name the file lacks.
TEST(FailingScripts, ADrawingCommandWithoutItsLinetypeStopsTheScriptWithTheReason) {
  const char* dashedOnly = "*DASHED,__ __\nA,1,-1\n";
  struct Case {
    const char* linetypes;  // the system folder's file, nullptr for none
    std::string script;
    std::string reason;
  };
  const Case cases[] = {
      {dashedOnly, std::string("MakeRainLine\nset 190 \"\"\nclick ok\n") + kTraced,
       "\n线型GX_YS无法加载, 命令结束!\n@/sys64/cad2012/acadiso.lin: 其中没有线型 GX_YS"},
      {dashedOnly, std::string("MakePowerLine\nclick ok\n") + kTraced,
       "\n线型GX_DL无法加载, 命令结束!\n@/sys64/cad2012/acadiso.lin: 其中没有线型 GX_DL"},
      {dashedOnly, std::string("MakeTelecLine\nclick ok\n") + kTraced,
       "\n线型GX_DX无法加载, 命令结束!\n@/sys64/cad2012/acadiso.lin: 其中没有线型 GX_DX"},
      {dashedOnly, std::string("MakeLampLine\n"),
       "\n线型HIDDEN无法加载, 命令结束!\n@/sys64/cad2012/acadiso.lin: 其中没有线型 HIDDEN"},
      {nullptr, std::string("MakeSewgLine\nset 190 \"\"\nclick ok\n") + kTraced,
       "\n线型GX_WS无法加载, 命令结束!\n@/sys64/cad2012/acadiso.lin: 无法读取文件 (No "
       "such file or directory)"},
  };
  for (const Case& c : cases) {
    const Installation installation(c.linetypes);
    const HostRun run = installation.run(c.script + kAfter);
    std::string reason = c.reason;
    reason.replace(reason.find('@'), 1, installation.folder());
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(reason), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Command: REGEN"), std::string::npos) << run.output;
  }
}

}  // namespace
