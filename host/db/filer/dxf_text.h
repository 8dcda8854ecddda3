// Text values of DXF files: their code page and the \U+XXXX escapes.
#pragma once

#include <string>
#include <string_view>

class DxfTextCodec {
 public:
  // From the file's $ACADVER ("AC1015") and $DWGCODEPAGE ("ANSI_936"): files from AC1021 on are
  // UTF-8; older ones use their code page (GBK for ANSI_936, single bytes otherwise).
  void setVersion(std::string_view acadver);
  void setCodePage(std::string_view dwgcodepage);

  // Bytes of a value to wide text, \U+XXXX escapes replaced; bytes that do not convert are
  // taken one by one.
  std::wstring decode(std::string_view bytes) const;
  // The same as a new[] string: plain ASCII, the most of what a file holds, is widened straight
  // into it.
  wchar_t* decodeCopy(std::string_view bytes) const;
  // Wide text for an AC1015 file of code page ANSI_936: GBK bytes, and \U+XXXX for a character
  // GBK does not have.
  static std::string encodeAnsi936(std::wstring_view text);

 private:
  bool utf8_ = false;
  bool gbk_ = false;
};
