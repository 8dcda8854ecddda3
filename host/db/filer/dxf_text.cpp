/*
 * Converts DXF text values between bytes and wide strings. setVersion and setCodePage set two
 * flags that decode consults in a fixed order: plain ASCII first, then UTF-8, then GBK, then one
 * character per byte, with escapes replaced last. Until they are called, bytes beyond ASCII are
 * taken singly. encodeAnsi936 goes the other way and uses neither flag.
 */
#include "host/db/filer/dxf_text.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "host/base/codepage.h"

namespace {

bool isHex(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f');
}

std::wstring replaceEscapes(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, L"\\U+") == 0 && i + 7 <= text.size() && isHex(text[i + 3]) &&
        isHex(text[i + 4]) && isHex(text[i + 5]) && isHex(text[i + 6])) {
      out += static_cast<wchar_t>(std::stoul(text.substr(i + 3, 4), nullptr, 16));
      // With the loop's own step this passes seven characters: \U+9053 gives the one character
      // 0x9053.
      i += 6;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void DxfTextCodec::setVersion(std::string_view acadver) {
  // At equal length, comparing the strings orders the versions as numbers: AC1015 falls below
  // AC1021, AC1032 above it.
  utf8_ = acadver.size() == 6 && acadver.substr(0, 2) == "AC" && acadver >= "AC1021";
}

void DxfTextCodec::setCodePage(std::string_view dwgcodepage) {
  while (!dwgcodepage.empty() && dwgcodepage.back() == ' ') dwgcodepage.remove_suffix(1);
  gbk_ = dwgcodepage == "ANSI_936" || dwgcodepage == "ansi_936";
}

std::wstring DxfTextCodec::decode(std::string_view bytes) const {
  std::wstring text;
  bool ascii = true;
  for (unsigned char c : bytes) ascii = ascii && c < 0x80;
  if (ascii) {
    text.assign(bytes.begin(), bytes.end());
  } else if (utf8_) {
    text = utf8ToWideLenient(bytes);
  } else if (!(gbk_ && codePageToWide(CodePage::kGbk, bytes, text))) {
    text.clear();
    for (unsigned char c : bytes) text += static_cast<wchar_t>(c);
  }
  return text.find(L"\\U+") == std::wstring::npos ? text : replaceEscapes(text);
}

wchar_t* DxfTextCodec::decodeCopy(std::string_view bytes) const {
  bool plain = true;
  // A backslash rules out the short path, since it may begin an escape that only decode replaces.
  for (unsigned char c : bytes) plain = plain && c < 0x80 && c != '\\';
  if (plain) {
    auto* copy = new wchar_t[bytes.size() + 1];
    std::copy(bytes.begin(), bytes.end(), copy);
    copy[bytes.size()] = L'\0';
    return copy;
  }
  const std::wstring text = decode(bytes);
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

std::string DxfTextCodec::encodeAnsi936(std::wstring_view text) {
  std::string out;
  bool ascii = true;
  for (wchar_t c : text) ascii = ascii && c >= 0 && c < 0x80;
  if (ascii) return std::string(text.begin(), text.end());
  if (wideToCodePage(CodePage::kGbk, text, out)) return out;
  out.clear();
  // The text did not convert as a whole, so each character is tried alone and only those GBK lacks
  // become escapes.
  for (wchar_t c : text) {
    std::string bytes;
    if (c >= 0 && c < 0x80) {
      out += static_cast<char>(c);
    } else if (wideToCodePage(CodePage::kGbk, std::wstring_view(&c, 1), bytes)) {
      out += bytes;
    } else if (c <= 0xFFFF) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      // The escape has four hex digits, too few for a character above FFFF.
      out += "?";
    }
  }
  return out;
}
