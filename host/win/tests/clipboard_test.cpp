// The clipboard: Unicode text set from a movable block and read back, the open rule, and the
// desktop's clipboard when the window installs one.
#include "host/win/clipboard.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "host/win/tests/clipboard_text.h"

namespace {

// The desktop's clipboard as other programs see it: MIME types and their bytes.
class DesktopStandIn : public PxaDesktopClipboard {
 public:
  // Kept sorted by type, so comparisons with an expected map do not depend on the order in which
  // formats were set.
  std::map<std::string, std::string> held;
  int sets = 0;
  // Each call replaces everything held, so a caller that wants to keep a type has to send it
  // again.
  void setItems(const std::vector<PxaMimeItem>& items) override {
    ++sets;
    held.clear();
    for (const PxaMimeItem& item : items) held[item.type] = item.bytes;
  }
  std::vector<std::string> types() override {
    std::vector<std::string> types;
    for (const auto& [type, bytes] : held) types.push_back(type);
    return types;
  }
  bool bytes(const std::string& type, std::string& bytes) override {
    auto found = held.find(type);
    // The comma expression fills the out-parameter only when the type was found and then yields
    // true; otherwise the caller's string is left as it was.
    return found != held.end() && (bytes = found->second, true);
  }
};

// Installs the stand-in for one test.
class DesktopInstalled {
 public:
  // The desktop member is declared ahead of before_, so it is already constructed when its address
  // is handed over here. The call returns the clipboard installed before.
  DesktopInstalled() : before_(pxaSetDesktopClipboard(&desktop)) {}
  // Runs before the desktop member is destroyed, so the installed pointer never outlives its
  // object.
  ~DesktopInstalled() { pxaSetDesktopClipboard(before_); }
  // A copy would put the former clipboard back a second time, when the copy itself went.
  DesktopInstalled(const DesktopInstalled&) = delete;
  DesktopInstalled& operator=(const DesktopInstalled&) = delete;
  DesktopStandIn desktop;

 private:
  PxaDesktopClipboard* before_;
};

// The block is exactly as long as the string, with no zero added, so sizes can be compared byte
// for byte. Whoever receives it has to hand it to the clipboard or free it.
HGLOBAL blockOfBytes(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GHND, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

// The bytes of a format on the clipboard; "<none>" when it holds none.
std::string clipboardBytes(UINT format) {
  EXPECT_TRUE(OpenClipboard(nullptr));
  HANDLE block = GetClipboardData(format);
  std::string bytes = "<none>";
  if (block) {
    // The bytes are copied out while the clipboard is still open. The block stays the clipboard's,
    // so it is unlocked but not freed.
    bytes.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return bytes;
}

TEST(Clipboard, TextSetFromABlockIsReadBackAndEmptyingDropsIt) {
  ASSERT_TRUE(putClipboardText(L"1.0000000000000002"));
  EXPECT_EQ(clipboardText(), L"1.0000000000000002");
  ASSERT_TRUE(putClipboardText(L"计算器"));  // replaces the former text
  EXPECT_EQ(clipboardText(), L"计算器");
  // EmptyClipboard and GetClipboardData are both called under this one open, so the null below
  // means that no text is held, not that the clipboard was closed.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  EXPECT_TRUE(CloseClipboard());
}

TEST(Clipboard, OnlyTheOneWhoOpenedItMayChangeItUntilItIsClosed) {
  // SetClipboardData takes over a block only when it succeeds. It fails here, so the block is
  // still the test's own and is freed at the end, where GlobalFree returns null for success.
  HGLOBAL block = clipboardTextBlock(L"x");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr) << "not open";
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Even the same caller cannot open twice, and the refused call leaves the first open in force,
  // so a single close is enough.
  EXPECT_FALSE(OpenClipboard(nullptr)) << "already open";
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(Clipboard, BlocksAreZeroFilledAndSized) {
  HGLOBAL block = GlobalAlloc(GHND, 12);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 12u);
  const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bytes[i], 0);
  // GlobalUnlock returns false once the lock count reaches zero, so false is the expected result
  // after one lock and one unlock.
  EXPECT_FALSE(GlobalUnlock(block));  // no lock left
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(GlobalLock(nullptr), nullptr);
}

TEST(Clipboard, TheDesktopsClipboardTakesAndGivesTheTextAsUtf8) {
  DesktopInstalled installed;
  DesktopStandIn& desktop = installed.desktop;
  ASSERT_TRUE(putClipboardText(L"0.125 米"));
  EXPECT_EQ(desktop.held, (std::map<std::string, std::string>{{"text/plain", "0.125 米"}}));
  // Writing to the map directly goes round setItems, as a change by someone else would. The text
  // read next must therefore come from the desktop and not from what was set above.
  desktop.held = {{"text/plain", "粘贴自桌面"}, {"text/html", "<b>x</b>"}};  // another program
  EXPECT_EQ(clipboardText(), L"粘贴自桌面");
  desktop.held.clear();
  // The text set at the start must not reappear once the desktop holds nothing.
  EXPECT_EQ(clipboardText(), L"<none>");
}

// The formats on the clipboard as enumerated while it is open.
std::vector<UINT> enumerated() {
  std::vector<UINT> formats;
  EXPECT_TRUE(OpenClipboard(nullptr));
  // Enumeration starts from 0, and each format found is passed back to get the next; 0 ends it. It
  // has to run between open and close, because a closed clipboard enumerates as empty.
  for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) formats.push_back(f);
  CloseClipboard();
  return formats;
}

TEST(Clipboard, FormatsAreCountedAndEnumerated) {
  const UINT own = RegisterClipboardFormat(L"PXA counted format");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_EQ(EnumClipboardFormats(0), 0u);
  // The blocks now belong to the clipboard, so the test does not free them.
  SetClipboardData(own, GlobalAlloc(GHND, 3));
  SetClipboardData(CF_TEXT, GlobalAlloc(GHND, 1));
  CloseClipboard();
  EXPECT_EQ(EnumClipboardFormats(0), 0u) << "closed";
  // Counting works without opening the clipboard, unlike the enumeration just above.
  EXPECT_EQ(CountClipboardFormats(), 2);
  // CF_TEXT was set second but is listed first: the formats come in ascending number, and
  // registered ones start at 0xC000.
  EXPECT_EQ(enumerated(), (std::vector<UINT>{CF_TEXT, own}));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

TEST(Clipboard, EveryFormatGoesToTheDesktopWholeWhenTheClipboardIsClosed) {
  DesktopInstalled installed;
  DesktopStandIn& desktop = installed.desktop;
  const UINT copy = RegisterClipboardFormat(L"PXA Drawing Copy");
  // The literal is split because the d of "drawing" would otherwise be read as a further hex digit
  // of \xFF. Three bytes and seven letters make the length of 10, which also carries the zero in
  // the middle.
  const std::string drawing("\x01\0\xFF" "drawing", 10);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(copy, blockOfBytes(drawing));
  SetClipboardData(CF_UNICODETEXT, clipboardTextBlock(L"三条道路"));
  SetClipboardData(CF_TEXT, blockOfBytes(std::string("abc\0", 4)));
  EXPECT_EQ(desktop.sets, 0) << "nothing goes while the clipboard is open";
  EXPECT_EQ(CountClipboardFormats(), 3) << "what was set counts while it is open";
  CloseClipboard();
  // Three formats were set, yet closing hands them over in a single setItems call.
  EXPECT_EQ(desktop.sets, 1);
  // Only Unicode text is converted: it becomes UTF-8 without its terminator, while CF_TEXT keeps
  // all four bytes, its zero included.
  EXPECT_EQ(desktop.held, (std::map<std::string, std::string>{
                              {"application/x-pxa-#1", std::string("abc\0", 4)},
                              {"application/x-pxa-PXA%20Drawing%20Copy", drawing},
                              {"text/plain", "三条道路"}}));
  EXPECT_EQ(enumerated(), (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, copy}));
  EXPECT_EQ(clipboardBytes(copy), drawing);

  // Another running host copies a drawing alone, with a format this one has not met yet.
  desktop.held = {{"application/x-pxa-PXA%20Plan%20Objects", "plan"}, {"image/png", "png"}};
  // The type was on the desktop before this name was registered here, and both must lead to the
  // same number. The picture type has no format, so the count below is 1.
  const UINT plan = RegisterClipboardFormat(L"PXA Plan Objects");
  EXPECT_EQ(CountClipboardFormats(), 1);
  EXPECT_EQ(enumerated(), (std::vector<UINT>{plan}));
  EXPECT_EQ(clipboardBytes(plan), "plan");
  // The drawing this host set earlier is gone once the desktop holds something else.
  EXPECT_EQ(clipboardBytes(copy), "<none>");
  // Opening, emptying and closing without setting anything must also reach the desktop, as an
  // empty list.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_TRUE(desktop.held.empty());
}

TEST(Clipboard, AFormatSetWithoutEmptyingJoinsWhatTheDesktopHolds) {
  DesktopInstalled installed;
  DesktopStandIn& desktop = installed.desktop;
  // The first two types map to formats and the HTML one does not. As setItems replaces everything,
  // the close has to send the first two again along with the new format, and the HTML is dropped.
  desktop.held = {{"text/plain", "桌面"}, {"application/x-pxa-#1", "t"}, {"text/html", "h"}};
  const UINT own = RegisterClipboardFormat(L"PXA joined format");
  ASSERT_TRUE(OpenClipboard(nullptr));
  SetClipboardData(own, blockOfBytes("own"));
  CloseClipboard();
  EXPECT_EQ(desktop.held, (std::map<std::string, std::string>{
                              {"application/x-pxa-#1", "t"},
                              {"application/x-pxa-PXA%20joined%20format", "own"},
                              {"text/plain", "桌面"}}));
}

TEST(Clipboard, ARegisteredNameKeepsItsNumberAndIsGivenBackCutToTheBuffer) {
  const UINT first = RegisterClipboardFormat(L"PXA Registered Name");
  EXPECT_GE(first, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat(L"pxa registered name"), first) << "letter case aside";
  EXPECT_NE(RegisterClipboardFormat(L"PXA other name"), first);
  // An empty name is refused with 0, the value that stands for no format.
  EXPECT_EQ(RegisterClipboardFormat(L""), 0u);
  wchar_t name[8] = {};
  // A buffer of 8 takes seven characters and the terminating zero. The result counts the
  // characters without the zero, so the name is cut to "PXA Reg".
  EXPECT_EQ(GetClipboardFormatName(first, name, 8), 7);
  EXPECT_EQ(std::wstring(name), L"PXA Reg");
  EXPECT_EQ(GetClipboardFormatName(CF_UNICODETEXT, name, 8), 0) << "predefined";
  EXPECT_EQ(GetClipboardFormatName(0xFFFF, name, 8), 0) << "never registered";
}

}  // namespace
