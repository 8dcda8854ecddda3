// Enhanced metafiles written through Debian's libEMF, from shapes in device pixels. Kept apart
// from the host's headers: libEMF brings the platform's own type names.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct EmfShape {
  enum Kind { kLine, kFill, kEllipse, kImage, kText };
  Kind kind = kLine;
  std::vector<std::pair<int, int>> points;  // a line's or fill's points; an ellipse's or image's
                                            // two corners
  std::uint32_t color = 0;                  // 0xRRGGBB
  int width = 1;                            // a line's, in pixels
  // An image's pixels (0xAARRGGBB, rows from the top).
  std::uint32_t imageWidth = 0, imageHeight = 0;
  std::vector<std::uint32_t> pixels;
  // A text's line, its font's face name, its character height in pixels and the angle of its
  // baseline in tenths of a degree; its one point is the baseline's start.
  std::u16string text, face;
  int textHeight = 0;
  int escapement = 0;
};

// Writes the shapes in order onto a picture of width × height pixels at the resolution, through
// a temporary file renamed over the path; false with the reason.
bool writeEmfFile(const std::string& path, int width, int height, double dotsPerInch,
                  const std::vector<EmfShape>& shapes, std::string& why);
