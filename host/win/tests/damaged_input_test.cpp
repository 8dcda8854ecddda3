// Readers meet random damage: they stop with a status and never read past the end or crash.
#include <gtest/gtest.h>
#include <random>

#include "host/base/archive.h"
#include "host/win/registry_file.h"

TEST(DamagedInput, ArchiveReaderStopsCleanlyOnRandomBytes) {
  // A fixed seed gives the same bytes in every run, so a failing round can be repeated.
  std::mt19937 random(20261214);
  for (int round = 0; round < 3000; ++round) {
    std::vector<BYTE> bytes(random() % 24);
    // About a quarter of the bytes are forced to 0xFF, which in MFC's string format announces a
    // longer length field, so large false lengths come up often.
    for (BYTE& b : bytes) b = static_cast<BYTE>(random() % 4 == 0 ? 0xFF : random());
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // At most 23 bytes are read, so a reader that uses up at least one per string ends well before
    // 100. The guard keeps one that stands still from looping for ever.
    int guard = 0;
    while (ar.ok() && ar.remaining() > 0 && ++guard < 100) {
      CString s;
      ar >> s;
    }
    EXPECT_LE(file.GetPosition(), bytes.size());
    EXPECT_EQ(ar.remaining() + file.GetPosition(), bytes.size());
  }
}

TEST(DamagedInput, RegistryParserRefusesOrAcceptsMutatedText) {
  const std::string good =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
      "\"PxaDir\"=\"D:\\\\Sys\"\n\"n\"=dword:0000000a\n@=\"x\"\n\"h\"=hex(2):41,00,00,00\n";
  std::mt19937 random(7);
  const char alphabet[] = "\"\\[]=@:,-;\n\rxX0fF\xff\xe5";
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    // One to four bytes are overwritten in place, so the length stays the same. The -1 leaves out
    // the alphabet's closing zero.
    for (int k = 0, n = 1 + random() % 4; k < n; ++k)
      text[random() % text.size()] = alphabet[random() % (sizeof alphabet - 1)];
    RegistryData data;
    CString error;
    std::vector<CString> badLines;
    if (parseRegistryText(text, data, error, badLines)) {
      // What was accepted writes back to text that reads the same, with no bad line.
      for (const CString& bad : badLines) EXPECT_EQ(bad.Left(5), L"line ") << text;
      RegistryData again;
      // Damaged lines may be listed without refusing the text, but the text written back must read
      // without any. badLines still holds the first reading's entries here, so the parser has to
      // empty it.
      ASSERT_TRUE(parseRegistryText(formatRegistryText(data), again, error, badLines)) << text;
      EXPECT_TRUE(badLines.empty()) << text;
      EXPECT_EQ(formatRegistryText(again), formatRegistryText(data)) << text;
    } else {
      EXPECT_EQ(error.Left(5), L"line ") << text;
    }
  }
}
