// Fuzzes what the scan for rogue start-up files reads: the input is the text of an "acad.lsp" on
// a drive and, as text, the drive list and mount table the drives come from. The file is taken
// into the quarantine exactly when its text up to the first zero byte carries the signature, and
// then arrives there unchanged; every drive named has a root that ends in "/".
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzz_support.h"
#include "host/base/codepage.h"
#include "host/base/drives.h"
#include "pxa/core/scanner/scanner.h"

namespace {

namespace fs = std::filesystem;

fs::path gRoot;

bool signedText(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  for (std::string_view part : {"dwgname", "acadapp", "::startup"})
    if (text.find(part) == std::string_view::npos) return false;
  return true;
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void checkDrives(const std::vector<PxaDrive>& drives) {
  for (const PxaDrive& drive : drives)
    if (drive.root.empty() || drive.root.back() != L'/') __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "rogue", "(defun s::startup () (setq a (getvar \"dwgname\")) (load \"acadapp\"))");
    writeFuzzSeed(folder, "mounts", "/dev/sda1 / ext4 rw 0 0\nserver:/x /mnt/x nfs rw 0 0\n");
    writeFuzzSeed(folder, "drives", "fixed:/data;remote:/mnt/share;ram:/tmp");
  }
  gRoot = fs::temp_directory_path() / ("pxa-scan-fuzz-" + std::to_string(::getpid()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  checkDrives(pxaDrivesOfMountTable(bytes));
  checkDrives(pxaDrivesOfText(utf8ToWideLenient(bytes)));

  std::error_code ec;
  fs::remove_all(gRoot, ec);
  fs::create_directories(gRoot / "drive", ec);
  const fs::path file = gRoot / "drive" / "acad.lsp";
  std::ofstream(file, std::ios::binary) << bytes;
  pxa::StartupFileScanner scanner(std::stop_token{}, [](const CString&) {}, gRoot / "quarantine");
  scanner.ScanFolder(gRoot / "drive");
  const bool taken = signedText(bytes);
  if (scanner.found() != int(taken) || scanner.deleted() != int(taken)) __builtin_trap();
  if (fs::exists(file) == taken) __builtin_trap();
  if (taken && contentOf(gRoot / "quarantine" / "acad.lsp") != bytes) __builtin_trap();
  fs::remove_all(gRoot, ec);
  return 0;
}
