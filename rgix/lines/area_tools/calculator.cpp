// Starting the desktop calculator with posix_spawn: no shell, the program's own path and name
// as the only argument.
#include "rgix/lines/area_tools/calculator.h"

#include <cstdlib>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "plandb/helpers/registry_folders.h"

// Finds a calculator program and starts it as a child process without waiting for it to end. A
// configured name, or else a list of usual names in order, is resolved into the full path of an
// executable file. The start then goes to the replaceable function that starter() holds for the
// life of the process, or to posix_spawn while that function is empty.
extern char** environ;

namespace rgix {
namespace {

const char* const kKnownCalculators[] = {"gnome-calculator", "galculator", "kcalc", "xcalc"};

ProgramStarter& starter() {
  static ProgramStarter current;
  return current;
}

bool isExecutable(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(file.c_str(), X_OK) == 0;
}

// The program's full path: a name with a slash as given, else the first executable on the PATH.
std::string onPath(const std::string& program, const std::string& path) {
  if (program.find('/') != std::string::npos) return isExecutable(program) ? program : "";
  size_t start = 0;
  // With "/a:/b" the rounds give "/a", then "/b", and start becomes 6, past the length 5. The <=
  // lets a trailing colon give one last, empty entry, which stands for the current folder.
  while (start <= path.size()) {
    const size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = end > start ? path.substr(start, end - start) : ".";
    const std::string file = folder + "/" + program;
    if (isExecutable(file)) return file;
    start = end + 1;
  }
  return "";
}

bool spawnProgram(const CString& program) {
  const std::string file = wideToUtf8(program.GetString());
  // argv takes writable, null-terminated characters, so the name is copied out of the const
  // string.
  std::vector<char> name(file.begin(), file.end());
  name.push_back('\0');
  char* argv[] = {name.data(), nullptr};
  pid_t child = 0;
  return ::posix_spawn(&child, file.c_str(), nullptr, nullptr, argv, environ) == 0;
}

}  // namespace

CString M_FindCalculator(const std::string& path) {
  CString setting;
  // A setting that resolves to nothing gives "" at once; the usual calculators are tried only when
  // there is no setting or an empty one.
  if (M_GetPxaReg(L"Calculator", setting) && !setting.IsEmpty())
    return utf8ToWideLenient(onPath(wideToUtf8(setting.GetString()), path)).c_str();
  for (const char* known : kKnownCalculators) {
    const std::string found = onPath(known, path);
    if (!found.empty()) return utf8ToWideLenient(found).c_str();
  }
  return L"";
}

bool M_StartCalculator() {
  const char* path = std::getenv("PATH");
  const CString program = M_FindCalculator(path ? path : "");
  if (program.IsEmpty()) return false;
  return starter() ? starter()(program) : spawnProgram(program);
}

void setProgramStarter(ProgramStarter replacement) { starter() = std::move(replacement); }

}  // namespace rgix
