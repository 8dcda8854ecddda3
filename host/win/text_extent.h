// How wide a text is on the screen: a font by its name and point size at 96 pixels an inch, in
// the installed font that the name finds.
#pragma once

#include <string>

enum : int { FW_NORMAL = 400, FW_SEMIBOLD = 600, FW_BOLD = 700 };

// The font's height in pixels: 12 for 9 points.
int pxaFontPixelHeight(int pointSize);

// Width of one line of text in pixels. From semi-bold up each character is a pixel wider, as the
// screen widens a face that has no bold of its own.
int pxaTextExtent(const std::wstring& face, int pointSize, const std::wstring& text,
                  int weight = FW_NORMAL);
