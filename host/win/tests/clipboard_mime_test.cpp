// The clipboard's formats as MIME types and bytes on the desktop's clipboard, both ways.
#include "host/win/clipboard_mime.h"

#include <gtest/gtest.h>
#include <string>

#include "host/win/tests/clipboard_text.h"

namespace {

// Checks the two-way mapping between clipboard format numbers and MIME types, and between memory
// blocks and the bytes that travel under those types. Unicode text has a standard type, the other
// predefined formats are written as # and their number, and registered ones as their
// percent-encoded name. What maps to nothing gives 0 or an empty string. The byte tests free their
// blocks after converting them, so conversion leaves ownership with the caller.
struct NamedType {
  const wchar_t* name;  // registered; null for the predefined format below
  UINT predefined;
  const char* type;
};

TEST(ClipboardMime, EachFormatHasATypeOfItsOwnThatGivesItBack) {
  const NamedType cases[] = {
      {nullptr, CF_UNICODETEXT, "text/plain"},
      {nullptr, CF_TEXT, "application/x-pxa-#1"},
      {nullptr, 16, "application/x-pxa-#16"},
      {L"PXA Drawing Copy", 0, "application/x-pxa-PXA%20Drawing%20Copy"},
      {L"规划图形", 0, "application/x-pxa-%E8%A7%84%E5%88%92%E5%9B%BE%E5%BD%A2"},
      {L"#1", 0, "application/x-pxa-%231"},  // never taken for the numbered format
      {L"a%b/c;d", 0, "application/x-pxa-a%25b%2Fc%3Bd"},
      {L"Keep.these+_-9", 0, "application/x-pxa-Keep.these+_-9"},
  };
  for (const NamedType& c : cases) {
    const UINT format = c.name ? RegisterClipboardFormat(c.name) : c.predefined;
    EXPECT_EQ(pxaClipboardMimeType(format), c.type) << c.type;
    EXPECT_EQ(pxaClipboardFormatOfMime(c.type), format) << c.type;
  }
}

TEST(ClipboardMime, ANameFirstSeenOnTheDesktopIsRegisteredAndLetterCaseIsAside) {
  // The lookup itself registers the decoded name, so it must run before the
  // RegisterClipboardFormat call below, which then finds the same number.
  const UINT seen = pxaClipboardFormatOfMime("application/x-pxa-Only%20On%20The%20Desktop");
  ASSERT_GE(seen, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat(L"only on the desktop"), seen);
  EXPECT_EQ(pxaClipboardFormatOfMime("application/x-pxa-ONLY%20ON%20THE%20DESKTOP"), seen);
}

TEST(ClipboardMime, OtherProgramsTypesAndMalformedOnesCarryNoFormat) {
  // 49152 is 0xC000, where registered numbers begin, so the numbered form stops short of it. %4 is
  // cut short, and %FF decodes to a byte that is not valid UTF-8.
  for (const char* type :
       {"text/html", "image/png", "text/plain;charset=utf-8", "application/x-pxa-",
        "application/x-pxa-#", "application/x-pxa-#0", "application/x-pxa-#49152",
        "application/x-pxa-#12x", "application/x-pxa-#-3", "application/x-pxa-a b",
        "application/x-pxa-%4", "application/x-pxa-%ZZ", "application/x-pxa-%FF"})
    EXPECT_EQ(pxaClipboardFormatOfMime(type), 0u) << type;
  EXPECT_EQ(pxaClipboardMimeType(0), "");
  EXPECT_EQ(pxaClipboardMimeType(0xFFFE), "") << "a number no name was registered for";
}

std::string bytesOf(HGLOBAL block) {
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  // Copies by the block's size rather than up to a zero, so embedded zeros survive.
  std::string copy(bytes, GlobalSize(block));
  GlobalUnlock(block);
  return copy;
}

TEST(ClipboardMime, TextTravelsAsUtf8AndComesBackWithItsZero) {
  HGLOBAL block = clipboardTextBlock(L"道路红线 A-1");
  EXPECT_EQ(pxaClipboardMimeBytes(CF_UNICODETEXT, block), "道路红线 A-1");
  GlobalFree(block);

  HGLOBAL back = pxaClipboardBlockOfMime(CF_UNICODETEXT, "道路红线 A-1");
  // Eight characters and the terminating zero make nine.
  ASSERT_EQ(GlobalSize(back), 9 * sizeof(wchar_t));
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(back))), L"道路红线 A-1");
  GlobalUnlock(back);
  GlobalFree(back);
}

TEST(ClipboardMime, OtherFormatsTravelAsTheBlockHoldsThem) {
  const UINT copy = RegisterClipboardFormat(L"PXA Drawing Copy");
  // The explicit length of 6 keeps the zeros at both ends. The empty string must still give a
  // block that is not null.
  for (const std::string& bytes : {std::string("\0\xFF\x01zz\0", 6), std::string()}) {
    HGLOBAL block = pxaClipboardBlockOfMime(copy, bytes);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bytesOf(block), bytes);
    EXPECT_EQ(pxaClipboardMimeBytes(copy, block), bytes);
    GlobalFree(block);
  }
}

}  // namespace
