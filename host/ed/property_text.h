// Colours and lineweights as the command line takes and shows them.
#pragma once

#include <string>

#include "host/db/color_text.h"
#include "host/db/dbdefs.h"
#include "host/gi/color.h"

// BYLAYER, BYBLOCK, a number 1-255, a colour name (red, yellow, green, cyan, blue, magenta,
// white) or a true colour "R,G,B"; false for anything else.
bool pxaParseColor(const std::wstring& text, AcCmColor& color);
// Asks for a colour: a colour answer, or Truecolor and then "Red, Green, Blue: ". RTNORM with the
// colour, RTNONE for Enter, RTCAN for Escape, RTERROR for a bad answer ("Invalid color." said).
int pxaAskColor(const wchar_t* prompt, AcCmColor& color);

// BYLAYER, BYBLOCK, DEFAULT or millimetres ("0.3", "0.30mm"), taken to the nearest standard
// lineweight; false for anything else (and for more than 2.11 mm).
bool pxaParseLineWeight(const std::wstring& text, AcDb::LineWeight& weight);
// True for a standard lineweight (hundredths of a millimetre) or ByLayer, ByBlock, Default.
bool pxaIsLineWeight(int value);
// "ByLayer", "ByBlock", "Default", "0.30mm".
std::wstring pxaLineWeightText(AcDb::LineWeight weight);
