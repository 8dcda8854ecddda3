/*
 * Checks the conversions between byte strings in a code page, wide text, UTF-16 and UTF-8. The
 * strict conversions report failure through their result and leave the output alone, while the
 * lenient one puts a replacement character where the bytes are bad.
 */
#include "host/base/codepage.h"

#include <gtest/gtest.h>

TEST(CodePage, GbkAndBig5RoundTrip) {
  struct Case {
    CodePage page;
    std::string bytes;
    std::wstring text;
  };
  for (const Case& c : {
           // The literal is split because a hexadecimal escape takes in every hexadecimal digit
           // that follows: without the break, "A1" would become part of the last escape.
           Case{CodePage::kGbk,
                "\xb5\xd8\xbf\xe9"
                "A1",
                L"地块A1"},
           Case{CodePage::kBig5, "\xa6\x61\xb6\xf4", L"地塊"},
           Case{CodePage::kUtf8, "\xe5\x9c\xb0", L"地"},
       }) {
    std::wstring text;
    // Stops the test at a failed conversion, so that the comparison below does not add a second,
    // misleading failure. The number printed tells which page it was.
    ASSERT_TRUE(codePageToWide(c.page, c.bytes, text)) << static_cast<unsigned>(c.page);
    EXPECT_EQ(text, c.text);
    std::string bytes;
    ASSERT_TRUE(wideToCodePage(c.page, c.text, bytes));
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(CodePage, BytesThatDoNotConvertFailWithoutTouchingTheOutput) {
  // The same variable goes through all the failing calls, so one check at the end shows that none
  // of them cleared or partly filled it.
  std::wstring text = L"kept";
  EXPECT_FALSE(codePageToWide(CodePage::kGbk, "ab\xb5", text));       // cut in a character
  EXPECT_FALSE(codePageToWide(CodePage::kGbk, "\xff\xff", text));     // no such character
  EXPECT_FALSE(codePageToWide(CodePage::kUtf8, "\xc0\x80", text));    // overlong
  EXPECT_FALSE(codePageToWide(static_cast<CodePage>(1), "a", text));  // unknown page
  EXPECT_EQ(text, L"kept");

  std::string bytes = "kept";
  EXPECT_FALSE(wideToCodePage(CodePage::kGbk, L"a\U0001F600", bytes));  // no GBK equivalent
  EXPECT_FALSE(wideToCodePage(CodePage::kBig5, L"地块", bytes));        // 块 is simplified only
  EXPECT_EQ(bytes, "kept");
}

TEST(CodePage, Utf16KeepsCharactersBeyondTheBasicPlane) {
  std::u16string units = wideToUtf16(L"a\U00020000");
  // U+20000 less 0x10000 leaves 0x10000. Its upper ten bits are 0x40, giving 0xD800 + 0x40 =
  // 0xD840, and its lower ten are 0, giving 0xDC00.
  EXPECT_EQ(units, (std::u16string{u'a', 0xD840, 0xDC00}));
  std::wstring back;
  ASSERT_TRUE(utf16ToWide(units, back));
  EXPECT_EQ(back, L"a\U00020000");
  // A low surrogate without a high one before it is no character, so the strict conversion refuses
  // it.
  EXPECT_FALSE(utf16ToWide(std::u16string{0xDC00}, back));
  EXPECT_EQ(wideToUtf8(L"地\U00020000"), "\xe5\x9c\xb0\xf0\xa0\x80\x80");
  // The two bytes that begin a three-byte character are replaced by one U+FFFD together, not by
  // one each.
  EXPECT_EQ(utf8ToWideLenient("a\xe5\x9c"), L"a\uFFFD");
}
