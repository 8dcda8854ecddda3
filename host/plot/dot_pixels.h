// A dot painted straight into the pixels of an image surface, as cairo fills a rectangle of one
// colour over them: each pixel takes the colour by the part of it the rectangle covers.
#pragma once

#include <cairo.h>

// The pixels of an ARGB32 or RGB24 image surface that a painter may write, and where its user
// coordinates lie on them.
struct AcPlDotPixels {
  unsigned char* data = nullptr;
  int width = 0, height = 0, stride = 0;
  double offsetX = 0, offsetY = 0;  // user coordinates plus these are surface pixels
  // The clip, in surface pixels.
  double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

// The pixels of the context's target when dots can go straight to them: an image surface of 32
// bits, painted over, antialiased, moved by a translation alone and clipped to one rectangle;
// false otherwise.
bool acplDotPixelsOf(cairo_t* cr, AcPlDotPixels& pixels);

// Fills the rectangle (user coordinates) with the colour (0..1 each, not premultiplied) at the
// opacity, clipped.
void acplFillDot(const AcPlDotPixels& pixels, double left, double top, double right, double bottom,
                 const double rgba[4]);
