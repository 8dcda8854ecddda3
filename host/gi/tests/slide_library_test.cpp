// The directory of a slide library: where it ends, each slide's extent, names in the system code
// page, and entries that point outside the file.
#include "host/gi/slide_library.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"

namespace {

// A library: header, the entries given (name, offset), then the bytes that follow.
std::string slideLibrary(std::initializer_list<std::pair<std::string, std::uint32_t>> entries,
                         const std::string& rest) {
  std::string bytes("AutoCAD Slide Library 1.0\r\n\x1a", 28);
  bytes.resize(32, '\0');
  for (const auto& [name, offset] : entries) {
    std::string entry = name;
    entry.resize(32, '\0');
    for (int i = 0; i < 4; ++i) entry += static_cast<char>(offset >> (8 * i));
    bytes += entry;
  }
  return bytes + rest;
}

struct Listed {
  std::wstring name;
  std::uint32_t offset, end;
  bool inside;
};

TEST(SlideDirectory, ReadsEachEntryWithItsExtentAndWhetherItLiesInTheFile) {
  struct Case {
    const char* what;
    std::string library;
    std::vector<Listed> entries;
  };
  // Directories of 2 and 3 entries end at 104 and 140 bytes.
  const std::vector<Case> cases = {
      {"two slides, the last to the file's end",
       slideLibrary({{"a", 140}, {"b", 146}, {"", 0}}, std::string(10, 'x')),
       {{L"a", 140, 146, true}, {L"b", 146, 150, true}}},
      {"an offset of 0 ends the directory even when more follow",
       slideLibrary({{"a", 140}, {"", 0}, {"c", 141}}, std::string(10, 'x')),
       {{L"a", 140, 150, true}}},
      {"the file's end ends it within an entry",
       slideLibrary({{"a", 68}}, "short"), {{L"a", 68, 73, true}}},
      {"an offset past the file",
       slideLibrary({{"a", 140}, {"far", 5000}, {"", 0}}, std::string(10, 'x')),
       {{L"a", 140, 5000, false}, {L"far", 5000, 150, false}}},
      {"a next offset below its own",
       slideLibrary({{"a", 145}, {"b", 141}, {"", 0}}, std::string(10, 'x')),
       {{L"a", 145, 141, false}, {L"b", 141, 150, true}}},
      {"a slide of no bytes", slideLibrary({{"a", 104}, {"", 0}}, ""), {{L"a", 104, 104, false}}},
      {"no directory", std::string(20, '\0'), {}},
  };
  for (const Case& c : cases) {
    const std::vector<AcGiSlideLibraryEntry> read = acgiReadSlideDirectory(c.library);
    ASSERT_EQ(read.size(), c.entries.size()) << c.what;
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].name, c.entries[i].name) << c.what;
      EXPECT_EQ(read[i].offset, c.entries[i].offset) << c.what << " " << i;
      EXPECT_EQ(read[i].end, c.entries[i].end) << c.what << " " << i;
      EXPECT_EQ(read[i].inside(c.library.size()), c.entries[i].inside) << c.what << " " << i;
    }
  }
}

TEST(SlideDirectory, NamesAreReadInTheSystemCodePage) {
  std::string gbk;
  ASSERT_TRUE(wideToCodePage(CodePage::kGbk, L"甲乙", gbk));
  std::string cut;  // 15 times 甲, "a" and the first byte of a character, filling the field
  for (int i = 0; i < 15; ++i) cut += gbk.substr(0, 2);
  cut += "a\xD2";
  const std::string library = slideLibrary({{gbk, 104}, {cut, 104}, {"", 0}}, "");
  const std::vector<AcGiSlideLibraryEntry> read = acgiReadSlideDirectory(library);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].name, L"甲乙");
  EXPECT_EQ(read[1].name, std::wstring(15, L'甲') + L"a");
}

}  // namespace
