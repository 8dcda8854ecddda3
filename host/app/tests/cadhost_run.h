// Running cadhost as a program on scripts, for the tests of what it prints and how it exits.
#pragma once

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace cadhost_run {

struct HostRun {
  int status;
  std::string output;
};

inline std::string tempPath(const std::string& name) {
  return std::string(PXA_BINARY_DIR) + "/" + name;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The whole of a file; empty when it cannot be read.
inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command line and gives its exit status and output (both streams).
inline HostRun runShell(const std::string& line) {
  std::string command = line + " 2>&1 </dev/null";
  HostRun run{-1, {}};
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
  int status = pclose(p);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A registry file of the test's own for its runs of cadhost, so that no run writes into the
// user's settings (a first start names the installation folder there); removed at the end.
class OwnRegistry {
 public:
  OwnRegistry() : path_(tempPath("cadhost_registry_" + std::to_string(getpid()) + ".reg")) {}
  ~OwnRegistry() { std::remove(path_.c_str()); }
  OwnRegistry(const OwnRegistry&) = delete;
  OwnRegistry& operator=(const OwnRegistry&) = delete;
  // "PXA_REGISTRY=... " to put before a command.
  std::string environment() const { return "PXA_REGISTRY=" + path_ + " "; }

 private:
  std::string path_;
};

inline const OwnRegistry& ownRegistry() {
  static const OwnRegistry registry;
  return registry;
}

inline HostRun cadhost(const std::string& args) {
  return runShell(ownRegistry().environment() + PXA_BINARY_DIR + "/bin/cadhost " + args);
}

inline HostRun script(const std::string& name, const std::string& text,
                      const std::string& more = "") {
  std::string path = tempPath(name);
  writeFile(path, text);
  HostRun run = cadhost(more + " -s " + path);
  std::remove(path.c_str());
  return run;
}

inline int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace cadhost_run

using namespace cadhost_run;
