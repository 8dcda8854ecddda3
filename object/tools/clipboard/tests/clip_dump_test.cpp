// The clipboard dump: the bytes of an empty clipboard and of a text, formats put back under
// their numbers or, when registered, under the number their name has now; a dump cut short or
// announcing more than it holds; a clipboard held by another owner.
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/win/clipboard.h"
#include "object/tools/clipboard/clip_dump.h"

using namespace object::clipboard;
using Bytes = std::vector<std::uint8_t>;

namespace {

void add32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// A record as the dump holds it: number, archived name (short form), size and data.
void addRecord(Bytes& b, std::uint32_t number, const std::u16string& name, const Bytes& data) {
  add32(b, number);
  b.insert(b.end(), {0xFF, 0xFE, 0xFF, std::uint8_t(name.size())});
  for (char16_t c : name) b.insert(b.end(), {std::uint8_t(c & 0xFF), std::uint8_t(c >> 8)});
  add32(b, std::uint32_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
}

class ClipDump : public ::testing::Test {
 protected:
  ClipDump() { setClipboard({}); }
  ~ClipDump() override { setClipboard({}); }
  // Empties the clipboard and puts each format's bytes on it.
  static void setClipboard(const std::vector<std::pair<UINT, Bytes>>& formats) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    for (const auto& [format, data] : formats) {
      HGLOBAL block = GlobalAlloc(GHND, data.size());
      std::copy(data.begin(), data.end(), static_cast<std::uint8_t*>(GlobalLock(block)));
      GlobalUnlock(block);
      SetClipboardData(format, block);
    }
    CloseClipboard();
  }
  // The formats on the clipboard with their bytes, in enumeration order.
  static std::vector<std::pair<UINT, Bytes>> clipboardNow() {
    std::vector<std::pair<UINT, Bytes>> formats;
    EXPECT_TRUE(OpenClipboard(nullptr)) << "the clipboard was left open";
    for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) {
      HANDLE block = GetClipboardData(f);
      const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
      formats.emplace_back(f, Bytes(bytes, bytes + GlobalSize(block)));
      GlobalUnlock(block);
    }
    CloseClipboard();
    return formats;
  }
  Bytes fileBytes() const {
    std::ifstream in(nativePath(dump), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void writeFile(const Bytes& bytes) const {
    std::ofstream(nativePath(dump), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  TemporaryFolder folder;
  CString dump = joinPath(folder.path(), kDumpName);
};

const Bytes kText = {'P', 0, 'X', 0, 0x00, 0x4E, 0, 0};  // "PX一" and its zero

}  // namespace

TEST_F(ClipDump, AnEmptyClipboardIsFourZeroBytesAndRestoringItEmptiesTheClipboard) {
  EXPECT_TRUE(saveClipboard(dump).done);
  EXPECT_EQ(fileBytes(), (Bytes{0, 0, 0, 0}));
  setClipboard({{CF_UNICODETEXT, kText}});
  const ClipOutcome loaded = loadClipboard(dump);
  EXPECT_TRUE(loaded.done);
  EXPECT_TRUE(loaded.failure.IsEmpty());
  EXPECT_TRUE(clipboardNow().empty());
}

TEST_F(ClipDump, ATextIsWrittenAsTheFileFormatSaysAndComesBackUnderItsNumber) {
  setClipboard({{CF_UNICODETEXT, kText}});
  ASSERT_TRUE(saveClipboard(dump).done);
  Bytes expected;
  add32(expected, 1);
  addRecord(expected, CF_UNICODETEXT, u"", kText);
  EXPECT_EQ(fileBytes(), expected);
  setClipboard({});
  EXPECT_TRUE(loadClipboard(dump).failure.IsEmpty());
  EXPECT_EQ(clipboardNow(), (std::vector<std::pair<UINT, Bytes>>{{CF_UNICODETEXT, kText}}));
  EXPECT_TRUE(fileExists(dump)) << "the dump is kept";
}

TEST_F(ClipDump, ARegisteredFormatComesBackUnderTheNumberItsNameHasNow) {
  const UINT now = RegisterClipboardFormat(L"PXA dump test");
  ASSERT_GE(now, 0xC000u);
  Bytes dumped;
  add32(dumped, 1);
  addRecord(dumped, 0xFFF0, u"PXA dump test", {1, 2, 3});
  writeFile(dumped);
  EXPECT_TRUE(loadClipboard(dump).failure.IsEmpty());
  EXPECT_EQ(clipboardNow(), (std::vector<std::pair<UINT, Bytes>>{{now, {1, 2, 3}}}));
  // Saved again, the format carries its name.
  ASSERT_TRUE(saveClipboard(dump).done);
  Bytes resaved;
  add32(resaved, 1);
  addRecord(resaved, now, u"PXA dump test", {1, 2, 3});
  EXPECT_EQ(fileBytes(), resaved);
}

TEST_F(ClipDump, ADumpThatEndsEarlyKeepsWhatCameBeforeAndTellsWhere) {
  struct Case {
    const char* what;
    Bytes second;  // what follows the first, whole record
    const wchar_t* failure;
  };
  Bytes cut;
  addRecord(cut, CF_TEXT, u"", {'a', 'b', 'c', 0});
  cut.resize(cut.size() - 2);
  Bytes huge;
  add32(huge, CF_TEXT);
  huge.insert(huge.end(), {0xFF, 0xFE, 0xFF, 0});
  add32(huge, 0xFFFFFFFF);  // more than any file here holds: never allocated
  const Case cases[] = {
      {"cut inside the data", cut, L"转储文件在第2个格式(共2个)之内中断"},
      {"a size beyond the file", huge, L"转储文件在第2个格式(共2个)之内中断"},
      {"a record missing", {}, L"转储文件在第2个格式(共2个)之内中断"},
  };
  for (const Case& c : cases) {
    Bytes dumped;
    add32(dumped, 2);
    addRecord(dumped, CF_UNICODETEXT, u"", kText);
    dumped.insert(dumped.end(), c.second.begin(), c.second.end());
    writeFile(dumped);
    const ClipOutcome loaded = loadClipboard(dump);
    EXPECT_EQ(loaded.failure, CString(c.failure)) << c.what;
    EXPECT_EQ(clipboardNow(), (std::vector<std::pair<UINT, Bytes>>{{CF_UNICODETEXT, kText}}))
        << c.what;
  }
}

TEST_F(ClipDump, AClipboardHeldByAnotherOwnerLeavesAnEmptyDumpAndIsNotChanged) {
  setClipboard({{CF_UNICODETEXT, kText}});
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(saveClipboard(dump).done);
  EXPECT_TRUE(fileBytes().empty());
  EXPECT_FALSE(loadClipboard(dump).done);
  CloseClipboard();
  EXPECT_EQ(clipboardNow(), (std::vector<std::pair<UINT, Bytes>>{{CF_UNICODETEXT, kText}}));
  EXPECT_FALSE(loadClipboard(joinPath(folder.path(), L"missing")).done);
}
