// Fuzzes the code-page decoders: the first byte chooses the encoding of the rest (GBK, Big5,
// UTF-8, UTF-16LE). Text that decodes encodes back: UTF-8 and UTF-16 to the same bytes, the
// code pages to bytes that decode to the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "host/base/codepage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "gbk", std::string("\x00\xb5\xd8\xbf\xe9 A-1", 9));
    writeFuzzSeed(folder, "big5", std::string("\x01\xa6\x61\xb6\xf4", 5));
    writeFuzzSeed(folder, "utf8", std::string("\x02\xe5\x9c\xb0\xe5\x9d\x97", 7));
    writeFuzzSeed(folder, "utf16", std::string("\x03\x30\x57\x57\x57\x3d\xd8\x00\xde", 9));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::wstring text;
  switch (data[0] % 4) {
    case 0:
    case 1: {
      const CodePage page = data[0] % 4 == 0 ? CodePage::kGbk : CodePage::kBig5;
      std::string encoded;
      std::wstring again;
      if (codePageToWide(page, bytes, text) && wideToCodePage(page, text, encoded) &&
          (!codePageToWide(page, encoded, again) || again != text))
        __builtin_trap();
      break;
    }
    case 2:
      utf8ToWideLenient(bytes);
      if (utf8ToWide(bytes, text) && wideToUtf8(text) != bytes) __builtin_trap();
      break;
    case 3: {
      std::u16string units;
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
      if (utf16ToWide(units, text) && wideToUtf16(text) != units) __builtin_trap();
      break;
    }
  }
  return 0;
}
