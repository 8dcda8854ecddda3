// Hatch patterns: line families read from pattern files ("*NAME, description" headers followed by
// "angle, x-origin, y-origin, delta-x, delta-y [, dash...]" lines).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/status.h"
#include "host/ge/point2d.h"

// One family of parallel lines at pattern scale 1.
struct HatchPatternLine {
  double angle = 0;            // radians
  AcGePoint2d origin;          // a point the first line passes through
  AcGeVector2d offset;         // from one line to the next: x along the line, y across it
  std::vector<double> dashes;  // drawn if positive, gap if negative, dot if 0; none: continuous
};

struct HatchPattern {
  std::wstring name;
  std::wstring description;
  std::vector<HatchPatternLine> lines;
  bool isSolid() const;  // the solid fill, which has no lines
};

// The solid fill's name and lines (none), without a pattern to hold them.
bool isSolidHatchPattern(std::wstring_view name, const std::vector<HatchPatternLine>& lines);

// Parses pattern-file text (UTF-8; ';' starts a comment). On a malformed line gives eInvalidInput,
// its 1-based number in badLine, and no patterns.
Acad::ErrorStatus parseHatchPatterns(std::string_view text, std::vector<HatchPattern>& patterns,
                                     int* badLine = nullptr);

// Reads and parses a pattern file; eFileNotFound when it cannot be read.
Acad::ErrorStatus readHatchPatternFile(const std::string& path, std::vector<HatchPattern>& patterns,
                                       int* badLine = nullptr);

// The first pattern of that name, compared without regard to case; null when there is none.
const HatchPattern* findHatchPattern(const std::vector<HatchPattern>& patterns,
                                     std::wstring_view name);

// A user-defined pattern: parallel lines at a spacing, crossed at right angles when doubled.
HatchPattern userDefinedHatchPattern(double spacing, bool doubled);
