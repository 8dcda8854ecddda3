/*
 * Feeds script files, script text and a terminal stream to the input sources and compares the
 * lines they hand out. The file tests write exact bytes to a temporary file, open a source on it,
 * read it and then remove the file. A script that can't be read shows it through ok() and error(),
 * and reading from it gives kError rather than some of its lines.
 */
#include "host/ed/input.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Binary mode and an explicit size keep carriage returns, NUL bytes and invalid sequences exactly
// as given.
std::string writeTemp(const std::string& name, const std::string& bytes) {
  std::string path = std::string(PXA_BINARY_DIR) + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// Stops at the first result that is not kLine, so an error ends the list just as the end of input
// does.
std::vector<std::wstring> readAll(PxaInputSource& in) {
  std::vector<std::wstring> lines;
  std::wstring line;
  while (in.readLine(line) == PxaInputSource::Read::kLine) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(ScriptInput, OneAnswerPerLineWithCommentsAndEmptyLines) {
  std::string path = writeTemp("input_test_a.scr",
                               "\xEF\xBB\xBF; a comment\r\nLINE\r\n0,0\r\n\r\n  ; another\n文字\n");
  ScriptInput in(path);
  ASSERT_TRUE(in.ok()) << in.error();
  // The byte order mark, the line ends and both comments are gone, even the indented one, but the
  // empty line stays because it is an answer of its own.
  EXPECT_EQ(readAll(in), (std::vector<std::wstring>{L"LINE", L"0,0", L"", L"文字"}));
  std::remove(path.c_str());
}

TEST(ScriptInput, GbkScriptsAreRead) {
  std::string path = writeTemp("input_test_gbk.scr", "\xb5\xd8\xbf\xe9\n");  // 地块 in GBK
  ScriptInput in(path);
  ASSERT_TRUE(in.ok()) << in.error();
  EXPECT_EQ(readAll(in), (std::vector<std::wstring>{L"地块"}));
  std::remove(path.c_str());
}

TEST(ScriptInput, DamagedInputGivesAClearErrorAndNoLines) {
  struct Case {
    const char* file;
    std::string bytes;
    const wchar_t* says;
  };
  // The length, 5 + 4 = 9, must be given: without it the string would end at the NUL byte.
  std::string junk("LINE\n\x00\x01\x02\xff", 9);
  for (const Case& c : {Case{"input_test_bin.scr", junk, L"binary data"},
                        Case{"input_test_long.scr", "LINE\n" + std::string(5000, 'x') + "\n",
                             L"line 2 is longer than 4096"},
                        Case{"input_test_bad.scr", "\xff\xff\xff\n", L"neither UTF-8 nor GBK"}}) {
    std::string path = writeTemp(c.file, c.bytes);
    ScriptInput in(path);
    EXPECT_FALSE(in.ok()) << c.file;
    EXPECT_NE(in.error().find(c.says), std::wstring::npos) << in.error();
    std::wstring line;
    EXPECT_EQ(in.readLine(line), PxaInputSource::Read::kError) << c.file;
    std::remove(path.c_str());
  }
  ScriptInput missing(std::string(PXA_BINARY_DIR) + "/no_such_script.scr");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find(L"Cannot open script file"), std::wstring::npos);
}

TEST(ScriptInput, WhereNamesTheLine) {
  auto in = ScriptInput::fromText(L"; c\nA\nB\n", L"t.scr");
  std::wstring line;
  in->readLine(line);
  in->readLine(line);
  EXPECT_EQ(in->where(), L"t.scr line 3");
  EXPECT_EQ(in->readLine(line), PxaInputSource::Read::kEnd);
}

TEST(TerminalInput, ReadsLinesUntilEndOfInput) {
  std::string path = writeTemp("input_test_term.txt", "LINE\r\n1,2\nlast");
  FILE* f = std::fopen(path.c_str(), "rb");
  TerminalInput in(f);
  EXPECT_EQ(readAll(in), (std::vector<std::wstring>{L"LINE", L"1,2", L"last"}));
  std::fclose(f);
  std::remove(path.c_str());
}
