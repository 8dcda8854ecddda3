// Conversions between wide text and the byte encodings the system meets: UTF-8, UTF-16LE, GBK,
// Big5.
#pragma once

#include <string>
#include <string_view>

// Code pages by their Windows numbers.
enum class CodePage : unsigned {
  kGbk = 936,       // simplified Chinese, the system code page
  kGb2312 = 20936,  // simplified Chinese in the older, smaller set that GBK extends
  kBig5 = 950,      // traditional Chinese
  kUtf8 = 65001,
};

// UTF-8 to wide text; false (and `out` untouched) on a malformed sequence.
bool utf8ToWide(std::string_view bytes, std::wstring& out);
// UTF-8 to wide text, each malformed sequence becoming U+FFFD.
std::wstring utf8ToWideLenient(std::string_view bytes);
// Wide text to UTF-8; a lone surrogate or a value beyond U+10FFFF becomes U+FFFD.
std::string wideToUtf8(std::wstring_view text);

// UTF-16 code units (surrogate pairs for characters beyond U+FFFF) and back; false on a
// lone surrogate.
std::u16string wideToUtf16(std::wstring_view text);
bool utf16ToWide(std::u16string_view units, std::wstring& out);

// Bytes of a code page to wide text; false (and `out` untouched) when a byte sequence does not
// convert or the code page is unknown.
bool codePageToWide(CodePage page, std::string_view bytes, std::wstring& out);
// Wide text to a code page; false (and `out` untouched) when a character has no equivalent.
bool wideToCodePage(CodePage page, std::wstring_view text, std::string& out);
