// Fuzzes the reader of the text module's text files: whatever the bytes (UTF-16LE after FF FE,
// else GBK), they split into lines without CR or LF; lines written in GBK with CR LF and read
// back, then written again, give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "text/common/text_files.h"

namespace {

std::string written(const std::vector<CString>& lines) {
  std::string bytes;
  for (const CString& line : lines) bytes += text::toSystemBytes(line) + "\r\n";
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "gbk.txt", "\xB5\xC0\xC2\xB7\r\nA1-01\r\n\r\nlast");
    writeFuzzSeed(folder, "utf16.txt", std::string("\xFF\xFE\x53\x90\x0A\x00\x3C\xD8\x33\xDF", 10));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<CString> lines =
      text::linesOfBytes(std::string(reinterpret_cast<const char*>(data), size));
  for (const CString& line : lines)
    if (line.Find(L'\n') >= 0 || line.Find(L'\r') >= 0) __builtin_trap();
  const std::string once = written(lines);
  if (written(text::linesOfBytes(once)) != once) __builtin_trap();
  return 0;
}
