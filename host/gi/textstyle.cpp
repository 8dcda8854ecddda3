#include "host/gi/textstyle.h"

#include "host/gi/fonts.h"

void AcGiTextStyle::setFont(const std::wstring& typeface, bool bold, bool italic, int charset, int pitchAndFamily) {
  typeface_ = typeface;
  bold_ = bold;
  italic_ = italic;
  charset_ = charset;
  pitchAndFamily_ = pitchAndFamily;
}

void AcGiTextStyle::font(std::wstring& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const {
  typeface = typeface_;
  bold = bold_;
  italic = italic_;
  charset = charset_;
  pitchAndFamily = pitchAndFamily_;
}

int AcGiTextStyle::loadStyleRec(AcDbDatabase*) const {
  AcGiFontFile found;
  int loaded = 0;
  if (acgiFindFontFile(typeface_.empty() ? fileName_ : typeface_, found)) loaded |= 1;
  if (acgiFindFontFile(bigFontFileName_, found)) loaded |= 2;
  return loaded;
}
