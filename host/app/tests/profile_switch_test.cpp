// cadhost's registration and its /p PROFILE: the values a start writes under the product key,
// and what a profile's values change (CPROFILE, the support path, the menu group).
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "host/app/tests/cadhost_run.h"

namespace {

// The product key as a key's heading, and as a value (its backslashes doubled).
const std::string kProduct = "Software\\PxaWare\\cadhost\\R18.2\\CADHOST-6001:804";
const std::string kProductValue = "Software\\\\PxaWare\\\\cadhost\\\\R18.2\\\\CADHOST-6001:804";

// A run's registry file written from the text (registry-export form) before it.
HostRun runWithRegistry(const std::string& name, const std::string& registry,
                        const std::string& arguments, std::string* after = nullptr) {
  const std::string file = tempPath(name + ".reg");
  writeFile(file, "Windows Registry Editor Version 5.00\n\n" + registry);
  HostRun run =
      runShell("PXA_REGISTRY=" + file + " " + PXA_BINARY_DIR + "/bin/cadhost " + arguments);
  if (after) *after = fileText(file);
  std::remove(file.c_str());
  return run;
}

TEST(CadhostRegistration, AStartRegistersTheHostUnderItsProductKey) {
  std::string stored;
  const std::string script = tempPath("registration.scr");
  writeFile(script, "");
  HostRun run = runWithRegistry("registration", "", "-s " + script, &stored);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string machine = "[HKEY_LOCAL_MACHINE\\" + kProduct + "]\n";
  const std::string user = "[HKEY_CURRENT_USER\\" + kProduct + "]\n";
  const std::string bin = std::string(PXA_BINARY_DIR) + "/bin";
  for (const std::string& part : {
           machine +
               "\"ProductName\"=\"cadhost 6.0\"\n\"Language\"=\"简体中文\"\n"
               "\"AcadLocation\"=\"" +
               bin + "\"\n\"ExtensionRootFolder\"=\"" + bin + "\"\n",
           user + "\"RoamableRootFolder\"=\"",
           std::string("\"CurAcadVer\"=\"") + kProductValue + "\"",
       })
    EXPECT_NE(stored.find(part), std::string::npos) << part << "\n" << stored;
  std::remove(script.c_str());
}

TEST(CadhostProfile, TheNamedProfileIsCurrentWithItsSupportFoldersAndMenuGroup) {
  const std::string dist = std::string(PXA_SOURCE_DIR) + "/dist";
  const std::string profile = "[HKEY_CURRENT_USER\\" + kProduct + "\\Profiles\\pxa6\\";
  const std::string registry = profile + "General]\n\"ACAD\"=\"" + dist +
                               "/sys64/cad2012;/nonexistent/support;\"\n\n" + profile +
                               "Menus]\n\"Group1\"=\"Pxa " + dist + "/sys64/cad2012/Pxa\"\n";
  const std::string script = tempPath("profile.scr");
  writeFile(script, "CPROFILE\nACADPREFIX\nMENUUNLOAD\nPxa\n");
  struct Case {
    const char* what;
    std::string arguments, profile, support;
    bool menuGroup;
  };
  for (const Case& c : {
           Case{"the launcher's switches, the script in place of a drawing",
                script + " /p pxa6 /nologo", "pxa6",
                dist + "/sys64/cad2012/;/nonexistent/support/;" + dist + "/support/;", true},
           Case{"no profile", "-s " + script, "<<未命名配置>>",
                dist + "/support/;" + dist + "/sys64/cad2012/;", false},
       }) {
    HostRun run = runWithRegistry("profile", registry, c.arguments);
    ASSERT_EQ(run.status, 0) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("CPROFILE = \"" + c.profile + "\" (read only)"), std::string::npos)
        << c.what << "\n"
        << run.output;
    EXPECT_NE(run.output.find("ACADPREFIX = \"" + c.support + "\""), std::string::npos)
        << c.what << "\n"
        << run.output;
    EXPECT_EQ(run.output.find("Menu group Pxa unloaded.") != std::string::npos, c.menuGroup)
        << c.what << "\n"
        << run.output;
  }
  std::remove(script.c_str());
}

// A start with a profile loads the modules of the start-up list in the first of its support
// folders that holds one, in order, telling a line that does not load by its number and going
// on; a start without the profile reads no list.
TEST(CadhostProfile, TheStartUpListOfTheProfilesSupportFoldersLoadsItsModules) {
  const std::string empty = tempPath("startup_empty"), listed = tempPath("startup_listed");
  std::filesystem::create_directories(empty);
  std::filesystem::create_directories(listed);
  writeFile(listed + "/startup.lst", "; the test's modules\n\nrxtestapp.arx\n  no_such_module  \n");
  const std::string key = "[HKEY_CURRENT_USER\\" + kProduct + "\\Profiles\\pxa6\\General]\n";
  const std::string registry = key + "\"ACAD\"=\"" + empty + ";" + listed + "\"\n";
  const std::string script = tempPath("startup.scr");
  writeFile(script, "ARX\n?\nTestHello\n");
  HostRun run = runWithRegistry("startup", registry, "/p pxa6 -s " + script);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(countOf(run.output, "rxtestapp: init"), 1) << run.output;
  EXPECT_NE(run.output.find("Loaded applications:\n  rxtestapp.so\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find(listed + "/startup.lst line 4: Cannot load no_such_module: file "
                                     "not found."),
            std::string::npos)
      << run.output;
  HostRun without = runWithRegistry("startup", registry, "-s " + script);
  EXPECT_EQ(without.status, 1) << without.output;
  EXPECT_EQ(without.output.find("rxtestapp: init"), std::string::npos) << without.output;
  std::filesystem::remove_all(empty);
  std::filesystem::remove_all(listed);
  std::remove(script.c_str());
}

}  // namespace
