/*
 * Translates between clipboard format numbers and MIME types, and between memory blocks and the
 * bytes that travel under those types. Going out, a format becomes the text type, an escaped
 * registered name or a number; coming in, the same three shapes are recognised and an unknown name
 * is registered on the way. Numbers from 0xC000 travel by name because they depend on the order of
 * registration in one process, so another process may give the same name a different number.
 */
#include "host/win/clipboard_mime.h"

#include <charconv>
#include <cstring>
#include <cwchar>

#include "host/base/codepage.h"

namespace {

constexpr std::string_view kMimeTextType = "text/plain";
constexpr std::string_view kOwnMimePrefix = "application/x-pxa-";
// Must equal kFirstRegistered in clipboard.cpp, where registered numbers begin.
constexpr UINT kFirstNamedFormat = 0xC000;

bool keptInMimeName(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '+' || c == '_' || c == '-';
}

// A space becomes %20, so "My Data" gives "My%20Data". '#' is escaped too, which keeps a format
// registered as "#5" (written "%235") apart from the number form "#5".
std::string escapedMimeName(const std::string& utf8) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (unsigned char c : utf8) {
    if (keptInMimeName(c)) {
      escaped += char(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  return escaped;
}

int mimeHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The name's UTF-8 bytes; false when an escape or a character is not one escapedMimeName writes.
bool unescapedMimeName(std::string_view escaped, std::string& utf8) {
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (keptInMimeName(static_cast<unsigned char>(escaped[i]))) {
      utf8 += escaped[i];
      continue;
    }
    // Both digits must be present: in "a%4" i is 1 and i + 2 equals the size 3, so it is refused.
    if (escaped[i] != '%' || i + 2 >= escaped.size()) return false;
    const int high = mimeHexDigit(escaped[i + 1]), low = mimeHexDigit(escaped[i + 2]);
    if (high < 0 || low < 0) return false;
    utf8 += char(high * 16 + low);
    i += 2;
  }
  return true;
}

UINT numberedMimeFormat(std::string_view digits) {
  UINT number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  const bool whole = error == std::errc() && end == digits.data() + digits.size();
  return whole && number > 0 && number < kFirstNamedFormat ? number : 0;
}

UINT registeredMimeFormat(std::string_view escaped) {
  std::string utf8;
  std::wstring name;
  if (escaped.empty() || !unescapedMimeName(escaped, utf8) || !utf8ToWide(utf8, name)) return 0;
  return RegisterClipboardFormat(name.c_str());
}

// The registered name of a format, whole; empty for one without a name.
std::wstring wholeFormatName(UINT format) {
  std::wstring name(256, L'\0');
  for (;;) {
    const int length = GetClipboardFormatName(format, name.data(), int(name.size()));
    // A length that fills the buffer may be a cut name: 255 characters in the 256-wide buffer
    // cause another try with 512.
    if (length < int(name.size()) - 1) return name.substr(0, std::size_t(length));
    name.resize(name.size() * 2);
  }
}

HGLOBAL mimeBlockHolding(const void* bytes, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GHND, size);
  if (!block) return nullptr;
  if (size > 0) std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

}  // namespace

std::string pxaClipboardMimeType(UINT format) {
  if (format == CF_UNICODETEXT) return std::string(kMimeTextType);
  if (const std::wstring name = wholeFormatName(format); !name.empty())
    return std::string(kOwnMimePrefix) + escapedMimeName(wideToUtf8(name));
  if (format == 0 || format >= kFirstNamedFormat) return {};
  return std::string(kOwnMimePrefix) + "#" + std::to_string(format);
}

UINT pxaClipboardFormatOfMime(std::string_view type) {
  if (type == kMimeTextType) return CF_UNICODETEXT;
  if (type.substr(0, kOwnMimePrefix.size()) != kOwnMimePrefix) return 0;
  const std::string_view rest = type.substr(kOwnMimePrefix.size());
  if (!rest.empty() && rest.front() == '#') return numberedMimeFormat(rest.substr(1));
  return registeredMimeFormat(rest);
}

std::string pxaClipboardMimeBytes(UINT format, HGLOBAL block) {
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  if (!bytes) return {};
  const std::size_t size = GlobalSize(block);
  const auto* chars = reinterpret_cast<const wchar_t*>(bytes);
  // The length is bounded by the block size, so text without a closing zero is not read past the
  // block's end.
  std::string carried =
      format == CF_UNICODETEXT
          ? wideToUtf8(std::wstring_view(chars, wcsnlen(chars, size / sizeof(wchar_t))))
          : std::string(bytes, size);
  GlobalUnlock(block);
  return carried;
}

HGLOBAL pxaClipboardBlockOfMime(UINT format, std::string_view bytes) {
  if (format != CF_UNICODETEXT) return mimeBlockHolding(bytes.data(), bytes.size());
  const std::wstring text = utf8ToWideLenient(bytes);
  // One extra character carries the terminating zero that readers of Unicode text expect.
  return mimeBlockHolding(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}
