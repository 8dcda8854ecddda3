// A recorded path on a display device context: a text drawn between BeginPath and EndPath is
// read back with GetPath as the outlines of its characters (points and type bytes, y growing
// downwards), through the host's fonts.
#pragma once

#include "host/win/font_enum.h"

struct HFONT__;
using HFONT = HFONT__*;
using HGDIOBJ = void*;

struct POINT {
  LONG x = 0, y = 0;
};

enum : BYTE { PT_CLOSEFIGURE = 1, PT_LINETO = 2, PT_BEZIERTO = 4, PT_MOVETO = 6 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : LONG { FW_NORMAL = 400 };

// A font of the face, height (negative: the character height; positive: the cell height),
// weight, italic, character set and pitch and family. Null for a null description.
HFONT CreateFontIndirectW(const LOGFONTW* font);
// A context of the driver "DISPLAY"; null for any other driver.
HDC CreateDCW(const wchar_t* driver, const wchar_t* device, const wchar_t* output,
              const void* init);
// Selects a font into the context: the font selected before (null at first).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The previous background mode; 0 for a null context.
int SetBkMode(HDC dc, int mode);
// Starts recording, dropping any path recorded before.
BOOL BeginPath(HDC dc);
// Adds the figures of the first `count` characters at (x, y), the top-left of the first cell,
// while a path is recorded; without a font selected the standard font draws.
BOOL TextOutW(HDC dc, int x, int y, const wchar_t* text, int count);
BOOL EndPath(HDC dc);
// With `size` 0 the number of points of the ended path; else fills up to `size` points and types
// and gives the number filled. -1 without an ended path or when `size` is too small.
int GetPath(HDC dc, POINT* points, BYTE* types, int size);
BOOL DeleteDC(HDC dc);
BOOL DeleteObject(HGDIOBJ object);
