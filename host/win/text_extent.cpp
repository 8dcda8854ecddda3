/*
 * Measures one line of text from a font file and a pixel height.
 */
#include "host/win/text_extent.h"

#include <cmath>

#include "host/gi/fonts.h"

int pxaFontPixelHeight(int pointSize) {
  return static_cast<int>(std::lround(pointSize * 96.0 / 72.0));
}

int pxaTextExtent(const std::wstring& face, int pointSize, const std::wstring& text, int weight) {
  AcGiFontFile font;
  // A name that finds no file is measured in the standard font, so callers get a width anyway.
  if (!acgiFindFontFile(face, font)) font = acgiStandardFontFile();
  const double width = acgiTextWidth(font, text, pxaFontPixelHeight(pointSize), 1.0);
  const int widened = weight >= FW_SEMIBOLD ? static_cast<int>(text.size()) : 0;
  return static_cast<int>(std::lround(width)) + widened;
}
