// The phrase library: its list and phrase operations and the bytes of usertext.dat.
#include "text/tools/writer/phrase_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

using Bytes = std::string;

Bytes readBytes(const CString& path) {
  std::ifstream in(nativePath(path.GetString()), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
void writeBytes(const CString& path, const Bytes& bytes) {
  std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
}
// One string as the archive writes it: the 16-bit mark, a one-byte length, UTF-16LE.
Bytes archived(const std::wstring& text) {
  Bytes out = "\xFF\xFE\xFF";
  out += char(text.size());
  for (wchar_t c : text) {
    out += char(c & 0xFF);
    out += char((c >> 8) & 0xFF);
  }
  return out;
}
const Bytes kEmpty = archived(L"");

TEST(PhraseTable, TheFileHoldsExactlyTheStringsListAfterList) {
  TemporaryFile file;
  text::PhraseTable table;
  CString why;
  ASSERT_TRUE(table.save(file.path(), why)) << wideToUtf8(why.GetString());
  Bytes expected;
  for (int i = 0; i < 25000; ++i) expected += kEmpty;
  EXPECT_EQ(readBytes(file.path()), expected);
  EXPECT_EQ(expected.size(), 100000u);

  ASSERT_EQ(table.addList(L"道路"), 0);
  ASSERT_TRUE(table.addPhrase(0, L"人民路"));
  ASSERT_EQ(table.addList(L"绿地"), 1);
  ASSERT_TRUE(table.save(file.path(), why));
  expected = archived(L"道路") + archived(L"人民路");
  for (int i = 2; i < 500; ++i) expected += kEmpty;
  expected += archived(L"绿地");
  for (int i = 501; i < 25000; ++i) expected += kEmpty;
  EXPECT_EQ(readBytes(file.path()), expected);

  text::PhraseTable back;
  ASSERT_TRUE(back.load(file.path()).complete());
  EXPECT_EQ(back.titles(), (std::vector<CString>{L"道路", L"绿地"}));
  EXPECT_EQ(back.phrases(0), std::vector<CString>{L"人民路"});
}

TEST(PhraseTable, UnmarkedEightBitStringsAreReadAndAShortFileKeepsWhatWasRead) {
  TemporaryFolder folder{L"phrases"};
  const CString path = folder.path() + L"/usertext.dat";
  // "道路" in GBK without the 16-bit mark, then one marked phrase, then the file ends.
  const Bytes cut = Bytes("\x04\xB5\xC0\xC2\xB7") + archived(L"人民路");
  writeBytes(path, cut);
  text::PhraseTable table;
  const plandb::ParameterFileRead read = table.load(path);
  const std::wstring why = read.why.str();
  EXPECT_TRUE(read.damaged());
  EXPECT_EQ(why.find(path.str() + L": 文件在第 15 字节处损坏 (共 15 字节"), 0u) << why;
  EXPECT_NE(why.find(L"已另存为 " + path.str() + L".damaged"), std::wstring::npos) << why;
  EXPECT_NE(why.find(L"读了2个字符串(共25000个)后中断(the file ends too early)"), std::wstring::npos)
      << why;
  EXPECT_EQ(readBytes(path + L".damaged"), cut);
  EXPECT_EQ(table.at(0, 0), L"道路");
  EXPECT_EQ(table.at(0, 1), L"人民路");
  EXPECT_EQ(table.at(0, 2), L"");

  text::PhraseTable missing;
  missing.addList(L"x");
  EXPECT_TRUE(missing.load(path + L".none").missing());  // no file: every list empty
  EXPECT_TRUE(missing.titles().empty());
}

TEST(PhraseTable, ListAndPhraseCommands) {
  text::PhraseTable table;
  // The first free list takes a title; with fifty titled lists there is no room.
  for (int list = 0; list < 50; ++list) ASSERT_EQ(table.addList(L"L" + CString(std::to_wstring(list).c_str())), list);
  EXPECT_EQ(table.addList(L"more"), -1);

  // A full list takes nothing.
  for (int slot = 1; slot < 500; ++slot) ASSERT_TRUE(table.addPhrase(3, L"p"));
  EXPECT_FALSE(table.addPhrase(3, L"p"));

  // Slots are not moved up: a removed phrase leaves a hole the next phrase fills.
  table.addPhrase(4, L"a");
  table.addPhrase(4, L"b");
  table.addPhrase(4, L"c");
  EXPECT_TRUE(table.removePhrase(4, L"b"));
  EXPECT_FALSE(table.removePhrase(4, L"B"));  // case counts
  EXPECT_EQ(table.at(4, 2), L"");
  EXPECT_EQ(table.at(4, 3), L"c");
  table.addPhrase(4, L"d");
  EXPECT_EQ(table.at(4, 2), L"d");

  // A list still holding a phrase stays; two empty lists of one title both go; the first of two
  // lists of one title is the one found.
  EXPECT_EQ(table.removeEmptyLists(L"L4"), 0);
  EXPECT_EQ(table.findList(L"L4"), 4);
  table.removeEmptyLists(L"L0");
  table.removeEmptyLists(L"L1");
  ASSERT_EQ(table.addList(L"twice"), 0);
  ASSERT_EQ(table.addList(L"twice"), 1);
  table.addPhrase(1, L"kept");
  EXPECT_EQ(table.findList(L"twice"), 0);
  EXPECT_EQ(table.removeEmptyLists(L"twice"), 1);
  EXPECT_EQ(table.findList(L"twice"), 1);
  table.removePhrase(1, L"kept");
  ASSERT_EQ(table.addList(L"twice"), 0);
  EXPECT_EQ(table.removeEmptyLists(L"twice"), 2);
  EXPECT_EQ(table.findList(L"twice"), -1);
}

}  // namespace
