/*
 * Records text as outline points on a context that exists only in memory. BeginPath opens a
 * recording, TextOutW appends to it through the selected font, EndPath closes it, and only then
 * does GetPath give the points. The context keeps the font's pointer without owning it, so the
 * font must outlive the drawing done with it, and each is deleted by its own call.
 */
#include "host/win/gdi_path.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "host/gi/fonts.h"
#include "host/gi/text_path.h"

struct HFONT__ {
  LOGFONTW description;
};

struct HDC__ {
  HFONT font = nullptr;
  int backgroundMode = OPAQUE;
  // Never both true: BeginPath sets the first and EndPath the second, and both are false before
  // the first recording.
  bool recording = false, ended = false;
  AcGiTextPath path;
};

namespace {

// The character height of a font: a cell height counts the standard descent in.
double characterHeight(const LOGFONTW& font) {
  if (font.lfHeight < 0) return -font.lfHeight;
  if (font.lfHeight == 0) return 12;
  double ascent, descent;
  acgiVerticalMetricsInEms(acgiStandardFontFile(), ascent, descent);
  // The metrics are for a height of one. With an ascent of 0.9 and a descent of 0.3, a cell height
  // of 24 gives 24 / 1.2 = 20, the same as a height of -20.
  return font.lfHeight / (ascent + descent);
}

AcGiFontFile fileOf(const HFONT font) {
  AcGiFontFile file;
  // A face the host cannot find falls back to the standard font, as no font does.
  if (font && acgiFindFontFile(font->description.lfFaceName, file)) return file;
  return acgiStandardFontFile();
}

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW* font) { return font ? new HFONT__{*font} : nullptr; }

HDC CreateDCW(const wchar_t* driver, const wchar_t*, const wchar_t*, const void*) {
  return driver && std::wcscmp(driver, L"DISPLAY") == 0 ? new HDC__ : nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc) return nullptr;
  HFONT before = dc->font;
  dc->font = static_cast<HFONT>(object);
  return before;
}

int SetBkMode(HDC dc, int mode) {
  if (!dc) return 0;
  const int before = dc->backgroundMode;
  dc->backgroundMode = mode;
  return before;
}

BOOL BeginPath(HDC dc) {
  if (!dc) return 0;
  dc->path = {};
  dc->recording = true;
  dc->ended = false;
  return 1;
}

BOOL TextOutW(HDC dc, int x, int y, const wchar_t* text, int count) {
  if (!dc || !text || count < 0) return 0;
  // Drawing outside a recording succeeds and adds nothing.
  if (!dc->recording) return 1;
  const LOGFONTW standard{};
  // The text is outlined apart first, so a failure leaves the recorded path unchanged.
  AcGiTextPath added;
  if (!acgiTextPath(fileOf(dc->font), std::wstring(text, count),
                    characterHeight(dc->font ? dc->font->description : standard), x, y, added))
    return 0;
  dc->path.points.insert(dc->path.points.end(), added.points.begin(), added.points.end());
  dc->path.types.insert(dc->path.types.end(), added.types.begin(), added.types.end());
  return 1;
}

BOOL EndPath(HDC dc) {
  if (!dc || !dc->recording) return 0;
  dc->recording = false;
  dc->ended = true;
  return 1;
}

int GetPath(HDC dc, POINT* points, BYTE* types, int size) {
  if (!dc || !dc->ended) return -1;
  const int count = static_cast<int>(dc->path.points.size());
  // Answered before the arrays are checked, so a caller may pass null ones to learn the size it
  // needs.
  if (size == 0) return count;
  if (size < count || !points || !types) return -1;
  for (int i = 0; i < count; ++i) {
    // lround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    points[i] = {static_cast<LONG>(std::lround(dc->path.points[i].x)),
                 static_cast<LONG>(std::lround(dc->path.points[i].y))};
    types[i] = dc->path.types[i];
  }
  return count;
}

BOOL DeleteDC(HDC dc) {
  delete dc;
  return dc != nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  // The cast gives delete the real type back, which a void pointer does not carry; null deletes
  // nothing and answers 0.
  delete static_cast<HFONT>(object);
  return object != nullptr;
}
