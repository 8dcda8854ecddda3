// The TrueType font of a text style: the face it names, or the family of its TrueType font file.
#include <cwctype>

#include "host/db/symbolrecords.h"
#include "host/gi/fonts.h"

namespace {

bool isTrueTypeFile(const std::wstring& name) {
  const std::size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  std::wstring extension = name.substr(dot + 1);
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
  return extension == L"ttf" || extension == L"ttc" || extension == L"otf";
}

// The family of an installed TrueType file, else the file's name without its extension.
std::wstring faceOfFile(const std::wstring& name) {
  AcGiFontFile file;
  if (acgiFindFontFile(name, file)) return acgiFontFamily(file);
  const std::size_t slash = name.find_last_of(L"\\/");
  const std::wstring title = name.substr(slash == std::wstring::npos ? 0 : slash + 1);
  return title.substr(0, title.rfind(L'.'));
}

}  // namespace

Acad::ErrorStatus AcDbTextStyleTableRecord::font(std::wstring& typeface, bool& bold, bool& italic,
                                                 int& charset, int& pitchAndFamily) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  typeface = typeface_;
  if (typeface.empty() && isTrueTypeFile(fileName_)) typeface = faceOfFile(fileName_);
  bold = bold_;
  italic = italic_;
  charset = charset_;
  pitchAndFamily = pitchAndFamily_;
  return Acad::eOk;
}
