// The clipboard: Unicode text set from a movable block and read back, the open rule, and the
// desktop's clipboard when the window installs one.
#include "host/win/clipboard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/win/tests/clipboard_text.h"

namespace {

class DesktopStandIn : public PxaDesktopClipboard {
 public:
  CString held;
  bool hasText = true;
  void setText(const CString& text) override { held = text; }
  bool text(CString& text) override { return hasText && (text = held, true); }
};

TEST(Clipboard, TextSetFromABlockIsReadBackAndEmptyingDropsIt) {
  ASSERT_TRUE(putClipboardText(L"1.0000000000000002"));
  EXPECT_EQ(clipboardText(), L"1.0000000000000002");
  ASSERT_TRUE(putClipboardText(L"计算器"));  // replaces the former text
  EXPECT_EQ(clipboardText(), L"计算器");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  EXPECT_TRUE(CloseClipboard());
}

TEST(Clipboard, OnlyTheOneWhoOpenedItMayChangeItUntilItIsClosed) {
  HGLOBAL block = clipboardTextBlock(L"x");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr) << "not open";
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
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
  EXPECT_FALSE(GlobalUnlock(block));  // no lock left
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(GlobalLock(nullptr), nullptr);
}

TEST(Clipboard, TheDesktopsClipboardTakesAndGivesTheText) {
  DesktopStandIn desktop;
  PxaDesktopClipboard* before = pxaSetDesktopClipboard(&desktop);
  ASSERT_TRUE(putClipboardText(L"0.125"));
  EXPECT_EQ(desktop.held, L"0.125");
  desktop.held = L"粘贴自桌面";  // copied by another program
  EXPECT_EQ(clipboardText(), L"粘贴自桌面");
  desktop.hasText = false;
  EXPECT_EQ(clipboardText(), L"<none>");
  EXPECT_EQ(pxaSetDesktopClipboard(before), &desktop);
}

// The formats on the clipboard as enumerated while it is open.
std::vector<UINT> enumerated() {
  std::vector<UINT> formats;
  EXPECT_TRUE(OpenClipboard(nullptr));
  for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) formats.push_back(f);
  CloseClipboard();
  return formats;
}

TEST(Clipboard, FormatsAreCountedAndEnumeratedTheDesktopsTextAmongThem) {
  const UINT own = RegisterClipboardFormat(L"PXA counted format");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_EQ(EnumClipboardFormats(0), 0u);
  SetClipboardData(own, GlobalAlloc(GHND, 3));
  SetClipboardData(CF_TEXT, GlobalAlloc(GHND, 1));
  CloseClipboard();
  EXPECT_EQ(EnumClipboardFormats(0), 0u) << "closed";
  EXPECT_EQ(CountClipboardFormats(), 2);
  EXPECT_EQ(enumerated(), (std::vector<UINT>{CF_TEXT, own}));

  DesktopStandIn desktop;
  desktop.held = L"桌面";
  PxaDesktopClipboard* before = pxaSetDesktopClipboard(&desktop);
  EXPECT_EQ(CountClipboardFormats(), 3);
  EXPECT_EQ(enumerated(), (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, own}));
  desktop.hasText = false;
  EXPECT_EQ(CountClipboardFormats(), 2);
  pxaSetDesktopClipboard(before);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

TEST(Clipboard, ARegisteredNameKeepsItsNumberAndIsGivenBackCutToTheBuffer) {
  const UINT first = RegisterClipboardFormat(L"PXA Registered Name");
  EXPECT_GE(first, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat(L"pxa registered name"), first) << "letter case aside";
  EXPECT_NE(RegisterClipboardFormat(L"PXA other name"), first);
  EXPECT_EQ(RegisterClipboardFormat(L""), 0u);
  wchar_t name[8] = {};
  EXPECT_EQ(GetClipboardFormatName(first, name, 8), 7);
  EXPECT_EQ(std::wstring(name), L"PXA Reg");
  EXPECT_EQ(GetClipboardFormatName(CF_UNICODETEXT, name, 8), 0) << "predefined";
  EXPECT_EQ(GetClipboardFormatName(0xFFFF, name, 8), 0) << "never registered";
}

}  // namespace
