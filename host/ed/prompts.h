// Prompt functions of the command line: points, distances, angles, numbers, strings, keywords.
#pragma once

#include <cstddef>
#include <string>

#include "host/rx/resbuf.h"

// acedInitGet flags; they, and the keywords, hold for the next prompt only.
enum {
  RSG_NONULL = 0x0001,  // Enter is not accepted
  RSG_NOZERO = 0x0002,  // zero is not accepted
  RSG_NONEG = 0x0004,   // negative values are not accepted
  RSG_NOLIM = 0x0008,
  RSG_GETZ = 0x0010,
  RSG_DASH = 0x0020,
  RSG_2D = 0x0040,     // distances in the XY plane
  RSG_OTHER = 0x0080,  // any other input comes back as a keyword
};

// Sets the flags and the keywords ("Close Undo", "Y N", "Yes No _ Yes No": local names, then
// after "_" the global names returned for them) for the next prompt. RTNORM.
int acedInitGet(int val, const wchar_t* kwl);

// Each prompt prints its text as given and answers RTNORM with a value, RTNONE for Enter,
// RTKWORD for a keyword (read it with acedGetInput), RTCAN for *cancel*, Escape or input that
// ran out. A wrongly typed answer is asked again after a message. Points are in the current UCS:
// "x,y", "x,y,z", "@dx,dy" from the last point, "@d<a" and "d<a" polar (degrees).
int acedGetPoint(const ads_point pt, const wchar_t* prompt, ads_point result);
int acedGetCorner(const ads_point pt, const wchar_t* prompt, ads_point result);
// A number, or two points (the second asked for when there is no base point).
int acedGetDist(const ads_point pt, const wchar_t* prompt, ads_real* result);
// An angle in degrees (answered in radians), or a second point from the base.
int acedGetAngle(const ads_point pt, const wchar_t* prompt, ads_real* result);
int acedGetOrient(const ads_point pt, const wchar_t* prompt, ads_real* result);
int acedGetReal(const wchar_t* prompt, ads_real* result);
// A 16-bit integer.
int acedGetInt(const wchar_t* prompt, int* result);
// A text; with cronly 0 it ends at the first blank (the rest is read as the next answer),
// otherwise blanks are kept. A text that does
// not fit in bufLen (with its terminator) is asked again.
int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen);
// One of the keywords of acedInitGet.
int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen);
// The keyword (or, with RSG_OTHER, the text) of the last prompt that answered RTKWORD.
int acedGetInput(wchar_t* str, size_t bufLen);
// What acedGetInput gives until the next keyword answer (a call that answered RTKWORD itself,
// as acdbEntMake does with the name of an anonymous block).
void pxaSetInputText(const std::wstring& text);

// Reads a point as the prompts take it ("x,y", "@dx,dy", "d<a", ...); false when it is none.
bool pxaParsePointAnswer(const wchar_t* text, ads_point out);

template <size_t N>
int acedGetString(int cronly, const wchar_t* prompt, wchar_t (&result)[N]) {
  return acedGetString(cronly, prompt, result, N);
}
template <size_t N>
int acedGetKword(const wchar_t* prompt, wchar_t (&result)[N]) {
  return acedGetKword(prompt, result, N);
}
template <size_t N>
int acedGetInput(wchar_t (&str)[N]) {
  return acedGetInput(str, N);
}
