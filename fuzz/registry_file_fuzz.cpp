// Fuzzes the registry file's reader: what it reads writes back to text that reads the same,
// with no bad line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "host/win/registry_file.h"

namespace {

// The seed mixes the format's spellings: quoted text with escaped backslashes and quotes, a dword
// (0000000a is 10), the unnamed @ value, hex(2) text as UTF-16LE bytes with a closing zero, and a
// hex value that a trailing backslash carries onto the next line.
constexpr std::string_view kSeed =
    "Windows Registry Editor Version 5.00\r\n\r\n; remembered by the launcher\r\n"
    "[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\r\n\"PxaDir\"=\"D:\\\\Sys \\\"A\\\"\"\r\n"
    "\"Count\"=dword:0000000a\r\n@=\"<<\xe6\x9c\xaa\xe5\x91\xbd\xe5\x90\x8d>>\"\r\n"
    "\"Path\"=hex(2):25,00,41,00,25,00,00,00\r\n\"Blob\"=hex:01,02,\\\r\n  03\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\PxaWare\\pxa5]\r\n\"pxadir\"=\"/opt/pxa\"\r\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "registry.reg", kSeed);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegistryData data1;
  CString error;
  std::vector<CString> badLines;
  if (!parseRegistryText(std::string_view(reinterpret_cast<const char*>(data), size), data1, error,
                         badLines))
    return 0;
  // The check starts from the formatted text, not from the input, whose comments and line breaks
  // need not come back.
  const std::string text = formatRegistryText(data1);
  RegistryData data2;
  if (!parseRegistryText(text, data2, error, badLines) || !badLines.empty() ||
      formatRegistryText(data2) != text)
    __builtin_trap();
  return 0;
}
