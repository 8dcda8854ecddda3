// The strokes of a shape: its shape bytes run as pen movements.
#pragma once

#include <cstdint>
#include <vector>

#include "host/ge/point2d.h"
#include "host/ge/vector2d.h"
#include "host/gi/shx_font.h"

// A character drawn by a shape, in shape units from its origin: open polylines and where the pen
// ends.
struct AcGiShxGlyph {
  std::vector<std::vector<AcGePoint2d>> strokes;
  AcGeVector2d advance;
};

// Draws a shape of the font, subshapes from the same font; with vertical set the commands meant
// for vertical text only are run, else skipped. eOk; eKeyNotFound when the font lacks the shape;
// eSelfReference when subshapes nest too deep; eInvalidInput for shape bytes that cannot be run
// (an operand past the end, a division by 0, the position stack over- or underflowing, endless
// work).
Acad::ErrorStatus acgiShxGlyph(const AcGiShxFont& font, std::uint16_t number, bool vertical,
                               AcGiShxGlyph& glyph);
