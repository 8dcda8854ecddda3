// The machine's font families as the system's GDI enumeration answers them: each family under
// every name it carries, once per character set it covers, with its type.
#pragma once

#include "host/win/framework_types.h"

enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, GB2312_CHARSET = 134 };
enum : DWORD { RASTER_FONTTYPE = 1, DEVICE_FONTTYPE = 2, TRUETYPE_FONTTYPE = 4 };
enum : BYTE { DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2 };
enum : BYTE { FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30 };

constexpr int LF_FACESIZE = 32;
constexpr int LF_FULLFACESIZE = 64;

struct LOGFONTW {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfCharSet = 0;
  BYTE lfPitchAndFamily = 0;
  wchar_t lfFaceName[LF_FACESIZE] = {};
};

struct ENUMLOGFONTEXW {
  LOGFONTW elfLogFont;
  wchar_t elfFullName[LF_FULLFACESIZE] = {};
  wchar_t elfStyle[LF_FACESIZE] = {};
  wchar_t elfScript[LF_FACESIZE] = {};  // the character set's name ("CHINESE_GB2312", "Western")
};

struct TEXTMETRICW {
  LONG tmHeight = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};

struct NEWTEXTMETRICEXW {
  TEXTMETRICW ntmTm;
};

// Called once a family and character set; an answer of 0 stops the enumeration.
using FONTENUMPROCW = int (*)(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType,
                              LPARAM data);

// A device context; every context (null too) answers the machine's families.
struct HDC__;
using HDC = HDC__*;

// Calls proc for each family whose name matches the face name (an empty one takes every family,
// a name is compared without regard to case) and for each of its character sets that the font's
// character set takes (DEFAULT_CHARSET every one). The font passed is an ENUMLOGFONTEXW, the
// metrics a NEWTEXTMETRICEXW; the type is TRUETYPE_FONTTYPE for a TrueType file, else 0. A family
// covering Chinese comes under GB2312_CHARSET and ANSI_CHARSET, the others under ANSI_CHARSET, and
// a Chinese one also under its vertical name "@name". Answers the last answer of proc (1 when it
// was never called).
int EnumFontFamiliesExW(HDC dc, const LOGFONTW* font, FONTENUMPROCW proc, LPARAM data,
                        DWORD flags);
