// What the pages of a PDF document draw with: fonts, images, graphics states of alpha and
// shadings, in one dictionary that every page shares.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/plot/canvas.h"
#include "host/plot/pdf_file.h"
#include "host/plot/pdf_fonts.h"

class AcPlPdfResources {
 public:
  explicit AcPlPdfResources(AcPlPdfFile& file) : file_(file), fonts_(file) {}

  AcPlPdfFonts& fonts() { return fonts_; }
  // The name of a graphics state that sets the alpha of strokes and fills ("A0").
  std::string alphaState(double alpha);
  // The name of an image of these pixels ("I0"), written by writeImages.
  std::string image(const AcPlImagePixels& pixels);
  // The name of a shading from one colour (0xRRGGBB) at the top of a page to another at its
  // bottom, `height` below in the page's units ("S0").
  std::string verticalShading(std::uint32_t top, std::uint32_t bottom, double height);

  // Writes the images that wait; no stream may be open.
  void writeImages();
  // Writes the fonts and the dictionary of all the resources as object `number`.
  void write(int number);

 private:
  struct WaitingImage {
    int object = 0;
    int width = 0, height = 0;
    std::string colors, alphas;  // RGB, and alpha (empty when every pixel is opaque)
  };

  AcPlPdfFile& file_;
  AcPlPdfFonts fonts_;
  std::map<double, std::string> alphaStates_;
  std::vector<std::pair<std::string, std::string>> shadings_;  // name, dictionary
  std::vector<WaitingImage> waiting_;
  std::string images_;  // "/I0 12 0 R ..." of the written and waiting images
  int imageCount_ = 0;
};
