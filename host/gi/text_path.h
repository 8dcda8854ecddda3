// The outlines of a string as a recorded path of a display device context gives them: figures of
// lines and cubic Bézier segments, in a frame whose y grows downwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/gi/fonts.h"

// Type bytes of the path's points: a figure's start, a line to the point, the first of three
// points of a cubic segment; the close flag marks a figure's last point.
enum : std::uint8_t {
  kAcgiPathClose = 1,
  kAcgiPathLine = 2,
  kAcgiPathBezier = 4,
  kAcgiPathStart = 6,
};

struct AcGiTextPath {
  struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
  };
  std::vector<Point> points;
  std::vector<std::uint8_t> types;
};

// The string's figures at the character height (the em), laid out along +x from (x, y), the
// top-left corner of the first character's cell (the baseline lies the font's ascent below it).
// Quadratic segments come raised to cubic ones. Characters the font lacks are taken from the
// standard font. False when no font can be opened.
bool acgiTextPath(const AcGiFontFile& font, const std::wstring& text, double height, double x,
                  double y, AcGiTextPath& path);
