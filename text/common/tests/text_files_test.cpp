// Text files: what is read from each encoding and the bytes written.
#include "text/common/text_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/base/paths.h"

namespace {

TEST(TextFiles, LinesAreReadFromUtf16AfterItsMarkElseFromGbk) {
  struct Case {
    std::string bytes;
    std::vector<CString> lines;
  };
  // The row with the FF FE mark passes its length of 14, since a plain literal would end at its
  // first zero byte. The row "a\n\nb" keeps the empty middle line and the last one without LF.
  for (const Case& c : std::vector<Case>{
           {"\xB5\xC0\xC2\xB7\r\nA1\n", {L"道路", L"A1"}},
           {"a\n\nb", {L"a", L"", L"b"}},
           {std::string("\xFF\xFE\x53\x90\xEF\x8D\x0D\x00\x0A\x00\x3C\xD8\x33\xDF", 14),
            {L"道路", L"\U0001F333"}},
           {"\x81", {L"\uFFFD"}},
           {"", {}},
       }) {
    EXPECT_EQ(text::linesOfBytes(c.bytes), c.lines) << c.bytes;
  }
}

TEST(TextFiles, LinesAreWrittenInGbkWithCrLfAndNoMark) {
  TemporaryFile file;
  CString why;
  // One character of the second line has no GBK form; only it becomes "?", and the x after it
  // survives.
  ASSERT_TRUE(text::writeTextLines(file.path(), {L"道路;A", L"\U0001F333x"}, why));
  std::ifstream in(nativePath(file.path().GetString()), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "\xB5\xC0\xC2\xB7;A\r\n?x\r\n");
  std::vector<CString> lines;
  ASSERT_TRUE(text::readTextLines(file.path(), lines, why));
  EXPECT_EQ(lines, (std::vector<CString>{L"道路;A", L"?x"}));

  // Successful calls leave the reason untouched, so it is still empty before this failing read
  // fills it.
  EXPECT_FALSE(text::readTextLines(file.path() + L".none", lines, why));
  EXPECT_FALSE(why.IsEmpty());
  EXPECT_FALSE(text::writeTextLines(L"/no/such/folder/x.txt", {L"a"}, why));
  EXPECT_FALSE(why.IsEmpty());
}

}  // namespace
