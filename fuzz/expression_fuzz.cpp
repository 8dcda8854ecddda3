// Fuzzes the calculator's expression evaluator: whatever the text, it answers 0, 1 or 2 within
// its fixed buffers, and a text that evaluates once evaluates again to the same value.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "text/tools/calculator/fun_calc.h"

namespace {

// The text as the target reads it: UTF-16LE.
std::string utf16(const char* text) {
  std::string bytes;
  for (; *text; ++text) bytes += std::string{*text, '\0'};
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "help.txt", utf16("pow(3,5)+[6*2*sin(35)-cos(25)/5]*tan(45)"));
    writeFuzzSeed(folder, "implicit.txt", utf16("2(3)-10sin(0)+{round(2.5)}*mod(7,2)"));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::wstring text;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const wchar_t c = wchar_t(data[i] | data[i + 1] << 8);
    if (c) text += c;
  }
  text::CFunCalc calc;
  double first = 0, second = 0;
  const int code = calc.Calculate(text.c_str(), first);
  if (code < 0 || code > 2) fuzzBroken("expression", "a code outside 0 to 2");
  if (code == 0 && (calc.Calculate(text.c_str(), second) != 0 ||
                    std::memcmp(&first, &second, sizeof first) != 0))
    fuzzBroken("expression", "a second calculation of the same text differs");
  return 0;
}
